#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "backends/sdl/geometry.h"
#include "backends/sdl/lru_cache.h"
#include "backends/sdl/once_log.h"
#include "backends/sdl/sdl_handles.h"
#include "platform/draw_list.h"
#include "platform/types.h"

namespace lq::sdl {

// Shapes rasterised once into small textures and blitted from then on. Triangles cost
// SDL's software renderer dearly (a blended one allocates a surface of its bounding box),
// while a blit or a filled rectangle is cheap on every renderer.
//
// A rounded rectangle is drawn as nine pieces of one texture that holds a small copy of
// it: four corners as they are, the four edges (alike all along a straight edge) filled a
// line at a time in the coverage of the copy's middle row or column, and a plain filled
// rectangle in the middle.
// The copy is rasterised at the same fraction of a pixel (to an eighth) with the mesh's
// fringe measured from the true outline at each pixel's centre, so the picture stays as
// the mesh would have drawn it without SDL's triangle code, which costs a shape far more
// than its few pixels. Closed rings are one
// texture each. Textures hold coverage only, so one serves every colour of its shape.
// Only SDL's software renderer uses it: a GPU renderer draws a batch of triangles in one
// call, quicker than many small copies.
class ShapeCache {
 public:
  ShapeCache(SDL_Renderer* renderer, OnceLog& log, std::size_t budgetBytes = 4u << 20);

  // In output pixels. False when no texture can be made here (the caller draws the
  // shape as a mesh instead). `coveredLater`: output pixels the caller paints over next
  // with an opaque colour, which the shape may leave as they are.
  bool roundedRect(const PixelRect& rect, float radius, SDL_Color color,
                   const SDL_Rect* coveredLater = nullptr);
  // The output pixels an opaque rounded rectangle drawn here fills with its plain colour,
  // whatever was under them; none when it has no such middle or is not drawn here.
  std::optional<SDL_Rect> plainMiddle(const PixelRect& rect, float radius) const;
  bool ring(Vec2 centre, float outerRadius, float innerRadius, SDL_Color color);

  std::size_t cachedTextures() const { return textures_.size(); }
  std::size_t cachedBytes() const { return textures_.totalCost(); }

  struct Key {
    std::int32_t kind, a, b, c, d, e, f, g;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

 private:
  template <typename Paint>
  SDL_Texture* make(const Key& key, int width, int height, Paint paint);
  static void tint(SDL_Texture* tex, SDL_Color color);

  SDL_Renderer* renderer_;
  OnceLog& log_;
  bool usable_;
  LruCache<Key, TextureHandle, KeyHash> textures_;
  Mesh scratch_;
};

}  // namespace lq::sdl
