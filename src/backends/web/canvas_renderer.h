#pragma once
#include <string>
#include <unordered_map>
#include <vector>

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

  // Draws what differs from the frame drawn before: only the areas of the canvas that
  // the changed items covered or now cover are cleared and drawn again (clipped to whole
  // device pixels, so they come out as a whole redraw would), or the whole canvas when
  // most of it changed.
  void draw(const DrawList& list);
  // The next frame is drawn whole: the canvas was resized, or a face has loaded.
  void invalidate() { whole_ = true; }

 private:
  class Measure;
  // Where an item can put ink, in game canvas pixels; text laid out into `runs`.
  PixelRect boundsOf(const DrawItem& item, std::vector<text::PlacedRun>& runs);
  void drawItem(const RoundedRectDraw& item, bool partial);
  void drawItem(const RingDraw& item);
  void drawItem(const SpriteDraw& item);
  void drawItem(const TextDraw& item, const std::vector<text::PlacedRun>& runs);

  // Text widths at the reference size by weight, face and text; cleared when it grows
  // past a bound.
  std::unordered_map<std::string, float> widths_;
  std::string key_;  // the key being looked up, kept so a look-up allocates nothing

  // The frame on the canvas: its items, where each put ink, the clear colour and size.
  std::vector<DrawItem> shown_;
  std::vector<PixelRect> shownBounds_;
  Color shownClear_;
  bool shownWholeWindow_ = false;
  sdl::PixelSize shownBacking_;
  bool whole_ = true;
};

}  // namespace lq::web
