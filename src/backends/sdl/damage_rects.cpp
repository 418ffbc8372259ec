/*
 * Reduces a frame's changed boxes to a few separate rectangles to redraw. Cheap joins come first;
 * if too many boxes remain, the least wasteful pair is forced together and the cheap joins run
 * again, since the grown box may now reach others.
 */
#include "backends/sdl/damage_rects.h"

#include <algorithm>
#include <cstdint>

namespace lq::sdl {
namespace {

// Widened before multiplying, so large boxes do not overflow an int.
std::int64_t area(const SDL_Rect& r) {
  return static_cast<std::int64_t>(r.w) * r.h;
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Joining two parts costs a pass over the frame's items; this many pixels drawn twice
// or needlessly cost about as much.
constexpr std::int64_t kCloseEnough = 32 * 32;

bool worthJoining(const SDL_Rect& a, const SDL_Rect& b) {
  // Two 10 x 10 boxes side by side with a gap of 5 join into 25 x 10, wasting 250 - 200 = 50
  // pixels, well within the limit.
  return SDL_HasIntersection(&a, &b) || area(joined(a, b)) - area(a) - area(b) <= kCloseEnough;
}

// Joins every pair worth joining until none is left.
void joinClose(std::vector<SDL_Rect>& rects) {
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < rects.size() && !again; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (!worthJoining(rects[i], rects[j])) continue;
        rects[i] = joined(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        // Starts over, because the grown box may now meet one already passed. Each join removes a
        // box, so this ends.
        again = true;
        break;
      }
    }
  }
}

}  // namespace

std::vector<SDL_Rect> mergeDamage(std::vector<SDL_Rect> boxes, std::size_t maxRects) {
  std::erase_if(boxes, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  if (boxes.empty()) return boxes;
  // At least one, or the loop below would look for a pair in a single box.
  maxRects = std::max<std::size_t>(maxRects, 1);
  joinClose(boxes);
  while (boxes.size() > maxRects) {
    std::size_t bi = 0, bj = 1;
    std::int64_t best = -1;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const std::int64_t extra =
            area(joined(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
        // Boxes no longer overlap here, so extra is not negative and -1 can mean that no pair has
        // been seen yet.
        if (best < 0 || extra < best) {
          best = extra;
          bi = i;
          bj = j;
        }
      }
    }
    boxes[bi] = joined(boxes[bi], boxes[bj]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
    joinClose(boxes);
  }
  return boxes;
}

}  // namespace lq::sdl
