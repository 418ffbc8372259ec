#include "backends/sdl/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lq::sdl {
namespace {

constexpr float kFringe = 0.5f;  // half the fringe width: the fade straddles the edge
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

bool finite(float v) {
  return std::isfinite(v);
}

int pushVertex(Mesh& mesh, Vec2 p, SDL_Color color) {
  mesh.vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{0, 0}});
  return static_cast<int>(mesh.vertices.size()) - 1;
}

void pushTriangle(Mesh& mesh, int a, int b, int c) {
  const auto alpha = [&](int i) { return mesh.vertices[static_cast<std::size_t>(i)].color.a; };
  auto& list = alpha(a) == 255 && alpha(b) == 255 && alpha(c) == 255 ? mesh.opaque : mesh.blended;
  list.push_back(a);
  list.push_back(b);
  list.push_back(c);
}

void pushQuad(Mesh& mesh, int a, int b, int c, int d) {
  pushTriangle(mesh, a, b, c);
  pushTriangle(mesh, a, c, d);
}

SDL_Color transparent(SDL_Color c) {
  return SDL_Color{c.r, c.g, c.b, 0};
}

Vec2 scaled(Vec2 v, float s) {
  return {v.x * s, v.y * s};
}

// Outward normal of an edge when the outline runs clockwise on screen (y down).
Vec2 edgeNormal(Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const float len = std::hypot(d.x, d.y);
  if (len <= 0) return {0, 0};
  return {d.y / len, -d.x / len};
}

// A convex outline, clockwise on screen, filled as a fan with an alpha fringe.
void addConvexPolygon(Mesh& mesh, const std::vector<Vec2>& outline, Vec2 centre, SDL_Color color) {
  const std::size_t n = outline.size();
  if (n < 3) return;
  const int first = static_cast<int>(mesh.vertices.size());
  const int middle = pushVertex(mesh, centre, color);
  (void)middle;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = outline[(i + n - 1) % n];
    const Vec2 here = outline[i];
    const Vec2 next = outline[(i + 1) % n];
    const Vec2 n1 = edgeNormal(prev, here);
    const Vec2 n2 = edgeNormal(here, next);
    Vec2 avg{(n1.x + n2.x) / 2, (n1.y + n2.y) / 2};
    // Miter: along the bisector, long enough that both edges move by kFringe.
    const float len2 = avg.x * avg.x + avg.y * avg.y;
    if (len2 > 1e-6f) avg = scaled(avg, 1.0f / std::max(len2, 0.25f));
    pushVertex(mesh, here - scaled(avg, kFringe), color);
    pushVertex(mesh, here + scaled(avg, kFringe), transparent(color));
  }
  const auto inner = [&](std::size_t i) { return first + 1 + static_cast<int>(2 * (i % n)); };
  const auto outer = [&](std::size_t i) { return inner(i) + 1; };
  for (std::size_t i = 0; i < n; ++i) {
    pushTriangle(mesh, first, inner(i), inner(i + 1));
    pushQuad(mesh, inner(i), outer(i), outer(i + 1), inner(i + 1));
  }
}

}  // namespace

// The widest step along an arc whose chord strays at most a fifth of a pixel from the
// curve and is at most two pixels long: small corners need few triangles, and a large
// circle shows no straight facet at any window size.
float arcStep(float radius) {
  constexpr float kSag = 0.2f;
  constexpr float kChord = 2.0f;
  if (!(radius > kSag)) return std::numbers::pi_v<float>;
  const float bySag = 2 * std::acos(1 - kSag / radius);
  const float byChord = 2 * std::asin(std::min(1.0f, kChord / (2 * radius)));
  return std::min(bySag, byChord);
}

namespace {

int arcSegments(float radius, float turn) {
  const int full = std::clamp(static_cast<int>(std::ceil(kTwoPi / arcStep(radius))), 8, 4096);
  return std::max(1, static_cast<int>(std::ceil(static_cast<float>(full) * turn)));
}

// Clockwise from the top on screen.
Vec2 polar(Vec2 centre, float radius, float angle) {
  return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

}  // namespace

SDL_Color toSdlColor(const Color& color) {
  const auto channel = [](float v) {
    if (!(v > 0)) return Uint8{0};
    if (v >= 1) return Uint8{255};
    return static_cast<Uint8>(std::lround(v * 255.0f));
  };
  return SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void addRoundedRect(Mesh& mesh, const PixelRect& rect, float radius, SDL_Color color) {
  if (!finite(rect.left) || !finite(rect.top) || !finite(rect.width) || !finite(rect.height))
    return;
  if (rect.width <= 0 || rect.height <= 0 || color.a == 0) return;
  float r = finite(radius) ? std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2) : 0;
  if (r < 0.5f) r = 0;
  const float l = rect.left;
  const float t = rect.top;
  const float rr = rect.left + rect.width;
  const float b = rect.top + rect.height;

  std::vector<Vec2> outline;
  const int segs =
      r > 0 ? std::clamp(static_cast<int>(std::ceil(std::numbers::pi_v<float> / 2 / arcStep(r))), 1,
                         1024)
            : 0;
  const auto corner = [&](Vec2 c, float from) {
    if (segs == 0) {
      outline.push_back(c);
      return;
    }
    for (int i = 0; i <= segs; ++i) {
      // Screen angle measured from +x, increasing clockwise because y grows downwards.
      const float a =
          from + (std::numbers::pi_v<float> / 2) * static_cast<float>(i) / static_cast<float>(segs);
      const Vec2 p{c.x + r * std::cos(a), c.y + r * std::sin(a)};
      if (outline.empty() || std::hypot(p.x - outline.back().x, p.y - outline.back().y) > 1e-3f)
        outline.push_back(p);
    }
  };
  const float pi = std::numbers::pi_v<float>;
  corner(segs ? Vec2{l + r, t + r} : Vec2{l, t}, pi);
  corner(segs ? Vec2{rr - r, t + r} : Vec2{rr, t}, 1.5f * pi);
  corner(segs ? Vec2{rr - r, b - r} : Vec2{rr, b}, 0);
  corner(segs ? Vec2{l + r, b - r} : Vec2{l, b}, 0.5f * pi);
  if (outline.size() > 3 && std::hypot(outline.front().x - outline.back().x,
                                       outline.front().y - outline.back().y) < 1e-3f)
    outline.pop_back();
  addConvexPolygon(mesh, outline, Vec2{(l + rr) / 2, (t + b) / 2}, color);
}

void addRing(Mesh& mesh, Vec2 centre, float outerRadius, float innerRadius, float fill,
             SDL_Color color) {
  if (!finite(centre.x) || !finite(centre.y) || !finite(outerRadius) || !finite(fill)) return;
  if (!finite(innerRadius)) innerRadius = 0;
  if (outerRadius <= 0 || fill <= 0 || color.a == 0) return;
  innerRadius = std::max(innerRadius, 0.0f);
  if (innerRadius >= outerRadius) return;
  const float turn = std::min(fill, 1.0f);
  const bool closed = turn >= 1.0f;
  const bool pie = innerRadius <= 0;
  const int segs = arcSegments(outerRadius, turn);
  const float sweep = kTwoPi * turn;
  const SDL_Color clear = transparent(color);

  // Rings of vertices from the middle outwards, each with its opacity. A ring thinner
  // than a pixel keeps its solid band at the middle radius.
  struct Band {
    float radius;
    SDL_Color color;
  };
  const float mid = (innerRadius + outerRadius) / 2;
  std::array<Band, 4> bands{};
  std::size_t bandCount = 0;
  if (!pie) {
    bands[bandCount++] = {std::max(innerRadius - kFringe, 0.0f), clear};
    bands[bandCount++] = {std::min(innerRadius + kFringe, mid), color};
  }
  bands[bandCount++] = {std::max(outerRadius - kFringe, pie ? 0.0f : mid), color};
  bands[bandCount++] = {outerRadius + kFringe, clear};

  // A partial fill stops half a pixel short of its straight ends on every ring, so the
  // fringe added there straddles the true edge like the round ones do.
  const auto inset = [&](float radius) {
    if (closed || radius <= 0) return 0.0f;
    return std::min(std::asin(std::min(1.0f, kFringe / radius)), sweep / 2);
  };

  const int count = closed ? segs : segs + 1;
  int apex = -1;
  if (pie) {
    Vec2 at = centre;
    if (!closed && sweep < std::numbers::pi_v<float>) {
      // Where the two inset straight edges meet, on the bisector.
      const float reach = std::min(kFringe / std::sin(sweep / 2), bands[0].radius);
      at = polar(centre, reach, sweep / 2);
    }
    apex = pushVertex(mesh, at, color);
  }
  const int base = static_cast<int>(mesh.vertices.size());
  const int perStep = static_cast<int>(bandCount);
  for (int i = 0; i < count; ++i) {
    for (std::size_t k = 0; k < bandCount; ++k) {
      const float from = inset(bands[k].radius);
      const float a = from + (sweep - 2 * from) * static_cast<float>(i) / static_cast<float>(segs);
      pushVertex(mesh, polar(centre, bands[k].radius, a), bands[k].color);
    }
  }
  const auto at = [&](int step, std::size_t band) {
    return base + (step % count) * perStep + static_cast<int>(band);
  };
  for (int i = 0; i < segs; ++i) {
    const int j = i + 1;
    if (pie) pushTriangle(mesh, apex, at(i, 0), at(j, 0));
    for (std::size_t k = 0; k + 1 < bandCount; ++k)
      pushQuad(mesh, at(i, k), at(i, k + 1), at(j, k + 1), at(j, k));
  }
  if (closed) return;

  // The straight ends fade out sideways, away from the filled part.
  const auto endFringe = [&](int step, float angle, float side) {
    const Vec2 shift{std::cos(angle) * side, std::sin(angle) * side};
    std::array<int, 5> inner{};
    std::size_t n = 0;
    if (pie) inner[n++] = apex;
    for (std::size_t k = 0; k < bandCount; ++k) inner[n++] = at(step, k);
    for (std::size_t k = 0; k + 1 < n; ++k) {
      const SDL_Vertex a = mesh.vertices[static_cast<std::size_t>(inner[k])];
      const SDL_Vertex b = mesh.vertices[static_cast<std::size_t>(inner[k + 1])];
      const Vec2 pa{a.position.x, a.position.y};
      const Vec2 pb{b.position.x, b.position.y};
      const int ia = pushVertex(mesh, pa, a.color);
      const int ib = pushVertex(mesh, pb, b.color);
      const int ic = pushVertex(mesh, pb + shift, clear);
      const int id = pushVertex(mesh, pa + shift, clear);
      pushQuad(mesh, ia, ib, ic, id);
    }
  };
  endFringe(0, 0, -2 * kFringe);
  endFringe(segs, sweep, 2 * kFringe);
}

}  // namespace lq::sdl
