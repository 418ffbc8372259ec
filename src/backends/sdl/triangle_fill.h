#pragma once
#include <SDL.h>

#include "backends/sdl/geometry.h"

namespace lq::sdl {

// Writes the mesh's triangles (its opaque ones, then the rest) into a 32-bit ARGB8888
// surface without blending, pixel for pixel as SDL's software renderer fills them with
// SDL_RenderGeometry: corners dropped to whole pixels, a pixel taken when its centre is
// inside by the top-left rule, colours interpolated across the triangle and truncated.
// It finds each row's covered span directly instead of testing every pixel of the
// triangle's bounding box, and goes through no renderer, which makes a ring's many thin
// triangles cheap. False (nothing written) when the surface is not ARGB8888.
bool fillTriangles(SDL_Surface& surface, const Mesh& mesh);

}  // namespace lq::sdl
