#pragma once
#include <string>
#include <unordered_map>

#include "backends/sdl/canvas_mapping.h"
#include "backends/text/text_layout.h"
#include "platform/draw_list.h"

namespace lq::web {

// Draws the frame's draw list on the page's canvas 2D context: the 480 x 854 canvas
// scaled to the canvas element's backing pixels (CSS size times devicePixelRatio),
// centred, the rest letterbox in the clear colour, as on the desktop. Text is laid out
// by the desktop's own layout with the browser measuring the shipped font.
class CanvasRenderer {
 public:
  // The backing size of the page's canvas and where the game canvas lands in it.
  struct Surface {
    sdl::PixelSize backing;
    sdl::PixelSize css;  // rounded CSS pixels, what pointer events report
    sdl::CanvasViewport view;
  };
  static Surface surface();

  void draw(const DrawList& list);

 private:
  class Measure;
  void drawItem(const RoundedRectDraw& item);
  void drawItem(const RingDraw& item);
  void drawItem(const SpriteDraw& item);
  void drawItem(const TextDraw& item);

  // Text widths by size, weight and text; cleared when it grows past a bound.
  std::unordered_map<std::string, float> widths_;
  std::string key_;  // the key being looked up, kept so a look-up allocates nothing
};

}  // namespace lq::web
