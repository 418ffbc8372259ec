#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

#include "backends/sdl/canvas_mapping.h"
#include "backends/sdl/font_locator.h"
#include "backends/sdl/geometry.h"
#include "backends/sdl/once_log.h"
#include "backends/sdl/pixel_image.h"
#include "backends/sdl/shape_cache.h"
#include "backends/sdl/text_renderer.h"
#include "platform/draw_list.h"
#include "platform/log.h"

namespace lq::sdl {

// Draws the runtime's draw list with an SDL_Renderer it does not own (a window's or a
// software one on a surface). The canvas is scaled to fit the renderer's output in real
// pixels, letterboxed in the frame's clear colour, and everything outside it is clipped.
//
// A frame: draw(list), then readPixels() if wanted, then present(). The back buffer is
// undefined after present(), so a screenshot must be read before it. The frame is kept
// in a texture of the output's size, and a frame that looks like the last one is shown
// from it without drawing anything again.
//
// On a software OpenGL driver (no GPU: virtual machines, remote desktops) drawing many
// small things through OpenGL costs far more than SDL's own software renderer, so the
// frame is drawn on the CPU into a surface and OpenGL only shows it, as one texture.
//
// The renderer must outlive this object: cached text textures belong to it.
// The text cache's budget for an output of this size: never more than asked for.
inline constexpr std::size_t kMinTextCacheBytes = std::size_t{1} << 20;
TextCacheLimits screenSizedLimits(TextCacheLimits limits, PixelSize output);

class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, Log& log, std::optional<FontFiles> fonts = locateFonts(),
              TextCacheLimits limits = {});

  void draw(const DrawList& list);
  std::optional<PixelImage> readPixels();
  // `count` rows of the back buffer from row `top` (clamped to the output): a frame read in
  // bands never needs a second copy of the whole of it.
  std::optional<PixelImage> readRows(int top, int count);
  void present();
  // The window's contents were lost or resized (exposed, shown): the next present sends
  // the whole frame, however little of it was drawn anew.
  void presentWholeNext() { wholeNext_ = true; }

  PixelSize outputSize() const;
  // Where the canvas sat in the last frame drawn (or would sit now, before the first).
  CanvasViewport viewport() const;

  const TextRenderer& text() const { return *text_; }
  const ShapeCache& shapes() const { return *shapes_; }
  // Whether frames are drawn on the CPU and only shown by the renderer (see above).
  bool drawsOnCpu() const { return cpu_.has_value(); }
  // How many frames were drawn anew into the kept layer (the rest showed it as it was).
  long layerDraws() const { return layerDraws_; }
  // How many of them were drawn only where they changed.
  long partialDraws() const { return partialDraws_; }
  // What the last present() sent to a window's surface: the parts drawn since the one
  // before (none when it came again alike), or nothing when it sent all of it (or there
  // is no window surface).
  const std::optional<std::vector<SDL_Rect>>& lastPresentedParts() const { return presentedParts_; }

 private:
  // Draws the whole frame, or only what lies in `damage` (output pixels) over the kept one.
  void drawFrame(const DrawList& list, const SDL_Rect* damage = nullptr);
  // The parts of the output where the list differs from the kept frame; nothing when the
  // whole frame is to be drawn (another clear colour, most of it changed).
  std::optional<std::vector<SDL_Rect>> damageSinceKept(const DrawList& list);
  // The whole frame, or each of the parts over the kept one.
  void drawParts(const DrawList& list, const std::optional<std::vector<SDL_Rect>>& parts);
  // Changes in more places than this are drawn in this many parts, the closest joined.
  static constexpr std::size_t kMaxDamageParts = 8;
  PixelRect outputBounds(const DrawItem& item);
  bool layerFor(PixelSize size);
  bool cpuFor(PixelSize size);
  void drawOn(SDL_Renderer* target);
  bool changedSinceKept(const DrawList& list) const;
  void keep(const DrawList& list);
  void flushShapes();
  bool cachedRoundedRect(const PixelRect& r, float radius, SDL_Color color,
                         const SDL_Rect* coveredLater = nullptr);
  std::optional<SDL_Rect> paintedOverNext(const std::vector<DrawItem>& items, std::size_t i);
  void beginShape(const PixelRect& bounds, SDL_Color color);
  void drawItem(const RoundedRectDraw& item);
  void drawItem(const RingDraw& item);
  void drawItem(const SpriteDraw& item);
  void drawItem(const TextDraw& item);
  PixelRect toOutput(const PixelRect& canvas) const;
  // Whether a shape drawn within `bounds` (output pixels, before its fringe) leaves the
  // part of the frame being drawn untouched.
  bool culled(const PixelRect& bounds) const;

  SDL_Renderer* renderer_;  // the output
  OnceLog log_;
  std::optional<FontFiles> fonts_;
  TextCacheLimits limits_;
  struct CpuFrame {
    SurfaceHandle surface;
    RendererHandle painter;
    TextureHandle shown;  // on the output renderer
    PixelSize size;
  };
  std::optional<CpuFrame> cpu_;  // before the caches, so it outlives their textures
  // Where items are drawn: the output, or the CPU frame's own renderer. Text and shape
  // textures belong to it.
  SDL_Renderer* draw_ = nullptr;
  std::optional<TextRenderer> text_;
  std::optional<ShapeCache> shapes_;
  static constexpr std::size_t kMaxPendingShapes = 64;
  Mesh mesh_;
  std::vector<PixelRect> pendingBlended_;
  // Output pixels the item after the one being drawn paints opaquely over.
  std::optional<SDL_Rect> coveredNext_;
  CanvasViewport view_;
  // While only part of a frame is drawn: that part. Items wholly outside it are skipped
  // rather than handed to the renderer to clip away.
  std::optional<SDL_Rect> drawingOnly_;
  bool drawn_ = false;
  // The last frame, kept in a texture: a frame that looks the same is shown from it. SDL's
  // software renderer draws into pixels that stay as they were drawn (the window's
  // surface, a canvas), which keep the frame themselves: no layer there.
  bool outputKeeps_ = false;
  TextureHandle layer_;
  PixelSize layerSize_;
  bool useLayer_ = true;
  bool layerValid_ = false;
  std::vector<DrawItem> layerItems_;
  Color layerClear_;
  long layerDraws_ = 0;
  long partialDraws_ = 0;
  // On a window's surface (outputKeeps_): what present() must send. Only a frame drawn
  // partly sends a part; one drawn whole, or shown again (exposed, resized), sends all.
  enum class Send { All, Part };
  Send send_ = Send::All;
  std::vector<SDL_Rect> sendParts_;
  bool drawnSincePresent_ = false;
  bool wholeNext_ = false;
  bool sentWhole_ = false;  // a whole frame has reached the window since it was made
  std::optional<std::vector<SDL_Rect>> presentedParts_;
};

}  // namespace lq::sdl
