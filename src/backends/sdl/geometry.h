#pragma once
#include <SDL_render.h>

#include <vector>

#include "platform/draw_list.h"
#include "platform/types.h"

namespace lq::sdl {

// Triangles for SDL_RenderGeometry, gathered over many shapes so a frame needs few calls.
// Fully opaque triangles are kept apart from the rest: they can be drawn without
// blending, which SDL's software renderer does several times faster.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> opaque;
  std::vector<int> blended;

  void clear() {
    vertices.clear();
    opaque.clear();
    blended.clear();
  }
  bool empty() const { return opaque.empty() && blended.empty(); }
  std::size_t triangles() const { return (opaque.size() + blended.size()) / 3; }
};

// The angle between two neighbouring outline points of an arc of this radius (output
// pixels): its chord is at most two pixels long and strays at most a fifth of a pixel.
float arcStep(float radius);

// Clamped to 0..255 per channel; NaN becomes 0.
SDL_Color toSdlColor(const Color& color);

// Shapes in output pixels. SDL draws triangles without anti-aliasing, so every outline
// gets a one-pixel fringe that fades to alpha 0 across the true edge: the solid part
// stops half a pixel inside, the fringe ends half a pixel outside.

// A rectangle with round corners; the radius is clamped to half the short side.
// Degenerate or non-finite input adds nothing.
void addRoundedRect(Mesh& mesh, const PixelRect& rect, float radius, SDL_Color color);

// A ring (inner > 0) or pie (inner <= 0) filled clockwise from the top up to `fill`
// (0..1) of a full turn. Nothing is added for fill <= 0 or a radius that is not finite.
void addRing(Mesh& mesh, Vec2 centre, float outerRadius, float innerRadius, float fill,
             SDL_Color color);

}  // namespace lq::sdl
