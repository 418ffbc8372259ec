#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

#include "backends/sdl/canvas_mapping.h"
#include "backends/sdl/font_locator.h"
#include "backends/sdl/geometry.h"
#include "backends/sdl/once_log.h"
#include "backends/sdl/pixel_image.h"
#include "backends/sdl/text_renderer.h"
#include "platform/draw_list.h"
#include "platform/log.h"

namespace lq::sdl {

// Draws the runtime's draw list with an SDL_Renderer it does not own (a window's or a
// software one on a surface). The canvas is scaled to fit the renderer's output in real
// pixels, letterboxed in the frame's clear colour, and everything outside it is clipped.
//
// A frame: draw(list), then readPixels() if wanted, then present(). The back buffer is
// undefined after present(), so a screenshot must be read before it.
//
// The renderer must outlive this object: cached text textures belong to it.
class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, Log& log, std::optional<FontFiles> fonts = locateFonts(),
              TextCacheLimits limits = {});

  void draw(const DrawList& list);
  std::optional<PixelImage> readPixels();
  void present();

  PixelSize outputSize() const;
  // Where the canvas sat in the last frame drawn (or would sit now, before the first).
  CanvasViewport viewport() const;

  const TextRenderer& text() const { return text_; }

 private:
  void flushShapes();
  void beginShape(const PixelRect& bounds, SDL_Color color);
  void drawItem(const RoundedRectDraw& item);
  void drawItem(const RingDraw& item);
  void drawItem(const SpriteDraw& item);
  void drawItem(const TextDraw& item);
  PixelRect toOutput(const PixelRect& canvas) const;

  SDL_Renderer* renderer_;
  OnceLog log_;
  TextRenderer text_;
  static constexpr std::size_t kMaxPendingShapes = 64;
  Mesh mesh_;
  std::vector<PixelRect> pendingBlended_;
  CanvasViewport view_;
  bool drawn_ = false;
};

}  // namespace lq::sdl
