#include "platform/text_label.h"

#include "platform/rich_text.h"
#include "platform/text_fit_check.h"

namespace lq {

namespace {
TextFitCheck gFitCheck = nullptr;
}  // namespace

void setTextFitCheck(TextFitCheck check) {
  gFitCheck = check;
}
TextFitCheck textFitCheck() {
  return gFitCheck;
}

void TextLabel::draw(const DrawContext& ctx, DrawList& out) const {
  if (text.empty()) return;
  const Color c = withAlpha(color, ctx.alpha);
  if (c.a <= 0.0f) return;
  if (parsed_.empty() || text != parsedText_ || bold != parsedBold_) {
    parsed_ = parseRichText(text, bold);
    parsedText_ = text;
    parsedBold_ = bold;
  }
  TextDraw block{ctx.rect, parsed_, fontSize * ctx.scale, c, halign, valign, wrap, face};
  if (gFitCheck && shrinkToFit) {
    // The fitted size is kept for as long as the text, its size and its place stay.
    TextDraw key = block;
    key.color = {};
    if (!(fitted_.key == key)) {
      fitted_.key = key;
      fitted_.size = block.size;
      // Steps of 4 % down to the smallest size the design allows.
      const float smallest = block.size * smallestShare;
      TextDraw trial = block;
      while (!gFitCheck(trial) && trial.size * 0.96f >= smallest) trial.size *= 0.96f;
      fitted_.size = trial.size;
    }
    block.size = fitted_.size;
  }
  out.items.push_back(std::move(block));
}

}  // namespace lq
