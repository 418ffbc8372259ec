#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/drawable.h"
#include "platform/input.h"

namespace lq {

// A text with <b> and line breaks, drawn in its object's rectangle.
class TextLabel : public ComponentOf<TextLabel>, public Drawable, public PointerBlocker {
 public:
  std::string text;
  float fontSize = 22;
  bool bold = false;
  Color color{0.15f, 0.15f, 0.18f, 1};
  HAlign halign = HAlign::Centre;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  FontFace face = FontFace::Sans;
  bool raycastTarget = false;
  // A text that does not fit its rectangle is drawn smaller, down to `smallestShare` of its
  // size, where the build can measure text (see text_fit_check.h).
  bool shrinkToFit = true;
  float smallestShare = 0.7f;

  TextLabel() = default;
  explicit TextLabel(std::string t, float size = 22) : text(std::move(t)), fontSize(size) {}

  void draw(const DrawContext& ctx, DrawList& out) const override;
  bool blocksPointer() const override { return raycastTarget; }

 private:
  // The text as last parsed: most labels show the same text frame after frame.
  mutable std::string parsedText_;
  mutable bool parsedBold_ = false;
  mutable std::vector<std::vector<TextSpan>> parsed_;
  struct Fitted {
    TextDraw key;
    float size = 0;
  };
  mutable Fitted fitted_;
};

}  // namespace lq
