#include "backends/sdl/triangle_fill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lq::sdl {
namespace {

// Positions in half pixels, so a pixel's centre is a whole number.
constexpr int kHalf = 1;

struct Point {
  std::int64_t x, y;
};

Point fixedPoint(const SDL_FPoint& p) {
  // A cast to int drops the fraction (towards zero), as the renderer's does.
  return {static_cast<std::int64_t>(static_cast<int>(p.x)) << kHalf,
          static_cast<std::int64_t>(static_cast<int>(p.y)) << kHalf};
}

std::int64_t cross(const Point& a, const Point& b, std::int64_t cx, std::int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Pixels on an edge belong to the triangle only on its top and left edges, so two
// triangles sharing an edge never both take them.
bool topLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

Uint32 argb(std::int64_t r, std::int64_t g, std::int64_t b, std::int64_t a) {
  return (static_cast<Uint32>(a) << 24) | (static_cast<Uint32>(r) << 16) |
         (static_cast<Uint32>(g) << 8) | static_cast<Uint32>(b);
}

// Smallest x with value + x * step >= 0 (step > 0), largest (step < 0).
std::int64_t firstAtLeastZero(std::int64_t value, std::int64_t step) {
  const std::int64_t need = -value;  // x * step >= need
  return need <= 0 ? -((-need) / step) : (need + step - 1) / step;
}
std::int64_t lastAtLeastZero(std::int64_t value, std::int64_t step) {
  const std::int64_t down = -step;  // value - x * down >= 0, x <= value / down
  return value >= 0 ? value / down : -((-value + down - 1) / down);
}

void fillTriangle(SDL_Surface& s, const SDL_Vertex& v0, const SDL_Vertex& v1,
                  const SDL_Vertex& v2) {
  const Point d0 = fixedPoint(v0.position), d1 = fixedPoint(v1.position),
              d2 = fixedPoint(v2.position);
  std::int64_t area = cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const std::int64_t minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const std::int64_t minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  // The bounding box in pixels, its far column and row left out, cut to the surface.
  std::int64_t left = minX >> kHalf, top = minY >> kHalf;
  std::int64_t right = left + ((maxX - minX) >> kHalf), bottom = top + ((maxY - minY) >> kHalf);
  left = std::max<std::int64_t>(left, 0);
  top = std::max<std::int64_t>(top, 0);
  right = std::min<std::int64_t>(right, s.w);
  bottom = std::min<std::int64_t>(bottom, s.h);
  if (right <= left || bottom <= top) return;

  const bool clockwise = area > 0;
  area = area < 0 ? -area : area;
  const std::int64_t sign = clockwise ? 1 : -1;
  // Edge values at the first pixel's centre and their change per pixel across and down.
  const std::int64_t px = (left << kHalf) + 1, py = (top << kHalf) + 1;
  std::int64_t row[3] = {sign * cross(d1, d2, px, py), sign * cross(d2, d0, px, py),
                         sign * cross(d0, d1, px, py)};
  const std::int64_t across[3] = {sign * ((d1.y - d2.y) << kHalf), sign * ((d2.y - d0.y) << kHalf),
                                  sign * ((d0.y - d1.y) << kHalf)};
  const std::int64_t down[3] = {sign * ((d2.x - d1.x) << kHalf), sign * ((d0.x - d2.x) << kHalf),
                                sign * ((d1.x - d0.x) << kHalf)};
  const std::int64_t bias[3] = {topLeft(d1, d2, clockwise) ? 0 : -1,
                                topLeft(d2, d0, clockwise) ? 0 : -1,
                                topLeft(d0, d1, clockwise) ? 0 : -1};

  const SDL_Color c0 = v0.color, c1 = v1.color, c2 = v2.color;
  const bool uniform = sameColour(c0, c1) && sameColour(c1, c2);
  const Uint32 flat = argb(c0.r, c0.g, c0.b, c0.a);
  const std::int64_t width = right - left;
  auto* rows = static_cast<unsigned char*>(s.pixels);
  for (std::int64_t y = top; y < bottom; ++y) {
    // The span of this row where every edge value (with its bias) is at least zero.
    std::int64_t from = 0, to = width - 1;
    for (int e = 0; e < 3 && from <= to; ++e) {
      const std::int64_t v = row[e] + bias[e];
      if (across[e] > 0) {
        from = std::max(from, firstAtLeastZero(v, across[e]));
      } else if (across[e] < 0) {
        to = std::min(to, lastAtLeastZero(v, across[e]));
      } else if (v < 0) {
        to = -1;
      }
    }
    auto* out = reinterpret_cast<Uint32*>(rows + y * s.pitch) + left;
    for (std::int64_t x = from; x <= to; ++x) {
      if (uniform) {
        out[x] = flat;
        continue;
      }
      const std::int64_t w0 = row[0] + x * across[0], w1 = row[1] + x * across[1],
                         w2 = row[2] + x * across[2];
      // The three weights add up to the area, so a channel alike at every corner comes out
      // as it is: only the others are divided.
      const auto mix = [&](Uint8 a, Uint8 b, Uint8 c) -> std::int64_t {
        if (a == b && b == c) return a;
        return (w0 * a + w1 * b + w2 * c) / area;
      };
      out[x] = argb(mix(c0.r, c1.r, c2.r), mix(c0.g, c1.g, c2.g), mix(c0.b, c1.b, c2.b),
                    mix(c0.a, c1.a, c2.a));
    }
    for (int e = 0; e < 3; ++e) row[e] += down[e];
  }
}

}  // namespace

bool fillTriangles(SDL_Surface& surface, const Mesh& mesh) {
  if (!surface.format || surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
  const auto run = [&](const std::vector<int>& indices) {
    const auto n = static_cast<int>(mesh.vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
      if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
      fillTriangle(surface, mesh.vertices[static_cast<std::size_t>(a)],
                   mesh.vertices[static_cast<std::size_t>(b)],
                   mesh.vertices[static_cast<std::size_t>(c)]);
    }
  };
  run(mesh.opaque);
  run(mesh.blended);
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
  return true;
}

}  // namespace lq::sdl
