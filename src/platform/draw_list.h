#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/types.h"

namespace lq {

// What a frame draws, in drawing order. Coordinates here are canvas pixels of the
// 480 x 854 logical canvas with the origin at the top-left and y growing downwards;
// backends scale them to the window.
struct PixelRect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct RoundedRectDraw {
  PixelRect rect;
  float radius = 0;  // corner radius in pixels, clamped by the backend to half the short side
  Color color;
  bool mark = false;  // part of an icon: must stand out from what lies under it
  friend bool operator==(const RoundedRectDraw&, const RoundedRectDraw&) = default;
};

// A ring (inner > 0) or a pie (inner == 0), filled clockwise from the top up to `fill`
// of the full turn.
struct RingDraw {
  float centreX = 0;
  float centreY = 0;
  float outerRadius = 0;
  float innerRadius = 0;
  float fill = 1;
  Color color;
  bool mark = false;  // part of an icon: must stand out from what lies under it
  friend bool operator==(const RingDraw&, const RingDraw&) = default;
};

// A picture by name that the theme did not turn into shapes; backends draw a tinted
// rounded rectangle for it, so a missing picture is visible rather than silent.
struct SpriteDraw {
  std::string name;
  PixelRect rect;
  Color tint;
  float fill = 1;
  friend bool operator==(const SpriteDraw&, const SpriteDraw&) = default;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

// The family a text is drawn in: the game's sans face, or one of the reading faces a
// player may choose for quotes (a book serif, a face made for readers with dyslexia).
enum class FontFace : std::uint8_t { Sans, Serif, Dyslexic };
inline constexpr int kFontFaceCount = 3;

// One styled stretch of a line.
struct TextSpan {
  std::string text;  // UTF-8, no line breaks
  bool bold = false;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// A block of text laid out in `rect`: explicit lines of spans, each line wrapped by the
// backend at the rect's width when `wrap` is set.
struct TextDraw {
  PixelRect rect;
  std::vector<std::vector<TextSpan>> lines;
  float size = 22;
  Color color;
  HAlign halign = HAlign::Centre;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  FontFace face = FontFace::Sans;
  friend bool operator==(const TextDraw&, const TextDraw&) = default;

  // The text without styling, lines joined by '\n' (tests read this).
  std::string plain() const;
};

using DrawItem = std::variant<RoundedRectDraw, RingDraw, SpriteDraw, TextDraw>;

struct DrawList {
  Color clearColor{0.96f, 0.95f, 0.92f, 1};
  std::vector<DrawItem> items;
  // Items may reach past the canvas into the rest of the window (Runtime::drawWholeWindow);
  // otherwise the canvas clips them.
  bool wholeWindow = false;

  // All text of the frame, one block a line: handy for tests and the QA bot.
  std::vector<std::string> texts() const;
};

}  // namespace lq
