#pragma once
#include <SDL_rect.h>

#include <cstddef>
#include <vector>

namespace lq::sdl {

// The parts of a frame to draw again, from the boxes of what changed: boxes that overlap
// or lie close together become one, and beyond `maxRects` the pair whose joining adds
// the least area is joined, so a change here and another far away are drawn as two
// small parts rather than one box spanning both. Empty boxes are dropped; the parts
// never overlap one another, and cover every box given.
std::vector<SDL_Rect> mergeDamage(std::vector<SDL_Rect> boxes, std::size_t maxRects);

}  // namespace lq::sdl
