#include "backends/sdl/shape_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "backends/sdl/rounded_coverage.h"
#include "backends/sdl/triangle_fill.h"

namespace lq::sdl {
namespace {

constexpr float kSteps = 8;  // positions and sizes are kept to an eighth of a pixel

float quantised(float v) {
  return std::round(v * kSteps) / kSteps;
}
std::int32_t eighths(float v) {
  return static_cast<std::int32_t>(std::lround(v * kSteps));
}
constexpr SDL_Color kCoverage{255, 255, 255, 255};

Uint32 opacity(float coverage) {
  return RoundedCoverage::opacity(coverage);
}

// Coverage in the alpha channel of white; the colour is applied when it is drawn.
bool paintCoverage(SDL_Surface& surface, const RoundedCoverage& coverage) {
  coverage.paint(static_cast<unsigned char*>(surface.pixels), surface.w, surface.h, surface.pitch);
  return true;
}

// The mesh filled by SDL's own triangle rule, for shapes whose outline it bends its own
// way (a ring's points each dropped to whole pixels). Filled here, as SDL would: its
// renderer tests every pixel of each thin triangle's box, and a ring growing frame by
// frame needs a new texture every frame.
bool paintMesh(SDL_Surface& surface, const Mesh& mesh) {
  if (SDL_FillRect(&surface, nullptr, 0x00FFFFFFu) == 0 && fillTriangles(surface, mesh))
    return true;
  SDL_Renderer* painter = SDL_CreateSoftwareRenderer(&surface);
  if (!painter) return false;
  SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(painter, 255, 255, 255, 0);
  SDL_RenderClear(painter);
  std::vector<int> all = mesh.opaque;
  all.insert(all.end(), mesh.blended.begin(), mesh.blended.end());
  if (!all.empty())
    SDL_RenderGeometry(painter, nullptr, mesh.vertices.data(),
                       static_cast<int>(mesh.vertices.size()), all.data(),
                       static_cast<int>(all.size()));
  SDL_RenderFlush(painter);
  SDL_DestroyRenderer(painter);
  return true;
}

bool finite(float v) {
  return std::isfinite(v);
}

// One axis of a rounded rectangle in whole output pixels. The texture holds the shape's
// edge at `from` and `to` (texture pixels); `sliced` axes hold a short copy whose middle
// pixel is stretched over everything between the two ends.
struct Axis {
  int origin;  // output pixel of the texture's first pixel
  int size;    // texture pixels
  float from, to;
  bool sliced;
  int end;     // sliced: the output pixel where the far end's texture part begins
  int corner;  // sliced: texture pixels of each end before the middle pixel
};

Axis axisOf(float lo, float hi, int corner) {
  Axis a{};
  const float flo = std::floor(lo), fhi = std::floor(hi);
  a.origin = static_cast<int>(flo) - 1;
  const int span = static_cast<int>(fhi) + 2 - a.origin;  // through the far fringe
  a.corner = corner;
  a.sliced = span >= 2 * corner + 4;
  a.from = lo - static_cast<float>(a.origin);
  if (a.sliced) {
    a.size = 2 * corner + 3;
    a.to = static_cast<float>(2 * corner + 2) + (hi - fhi);
    a.end = static_cast<int>(fhi) - corner;
  } else {
    a.size = span;
    a.to = hi - static_cast<float>(a.origin);
    a.end = 0;
  }
  return a;
}

// The pieces of one axis: texture start, texture length, output start, output length.
struct Piece {
  int src, srcLen, dst, dstLen;
  bool middle;
};
int piecesOf(const Axis& a, Piece out[3]) {
  if (!a.sliced) {
    out[0] = {0, a.size, a.origin, a.size, false};
    return 1;
  }
  const int k = a.corner;
  out[0] = {0, k + 1, a.origin, k + 1, false};
  out[1] = {k + 1, 1, a.origin + k + 1, a.end - (a.origin + k + 1), true};
  out[2] = {k + 2, k + 1, a.end, k + 1, false};
  return 3;
}

// Texture rows (or columns) of one line across the shape that it covers in full, as
// painted: [from, to), empty when none.
struct Span {
  int from = 0, to = 0;
};
template <typename Coverage>
Span fullSpan(const Coverage& coverage, int size, int line, bool rows) {
  Span span;
  const float at = static_cast<float>(line) + 0.5f;
  for (int i = 0; i < size; ++i) {
    const float c = static_cast<float>(i) + 0.5f;
    if (opacity(rows ? coverage(at, c) : coverage(c, at)) != 255) continue;
    if (span.to == span.from) span.from = i;
    span.to = i + 1;
  }
  return span;
}

// An unstretched piece cut where `full` begins and ends: the parts inside it are marked
// `middle` (drawn as the plain colour). The count of parts.
int splitPiece(const Piece& piece, const Span& full, Piece out[3]) {
  const int from = std::clamp(full.from, piece.src, piece.src + piece.srcLen);
  const int to = std::clamp(full.to, from, piece.src + piece.srcLen);
  if (full.to <= full.from || to <= from) {
    out[0] = piece;
    return 1;
  }
  int n = 0;
  const auto part = [&](int a, int b, bool inside) {
    if (b > a) out[n++] = {a, b - a, piece.dst + (a - piece.src), b - a, inside};
  };
  part(piece.src, from, false);
  part(from, to, true);
  part(to, piece.src + piece.srcLen, false);
  return n;
}

}  // namespace

std::size_t ShapeCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = 1469598103934665603ull;
  for (std::int32_t v : {k.kind, k.a, k.b, k.c, k.d, k.e, k.f, k.g}) {
    h ^= static_cast<std::uint32_t>(v);
    h *= 1099511628211ull;
  }
  return h;
}

ShapeCache::ShapeCache(SDL_Renderer* renderer, OnceLog& log, std::size_t budgetBytes)
    : renderer_(renderer), log_(log), textures_(budgetBytes) {
  // A GPU draws the triangles of a whole batch in one call, faster than it would take
  // nine small copies a shape; SDL's software renderer is the other way round.
  SDL_RendererInfo info{};
  usable_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
            std::string_view(info.name) == "software";
}

// Rasterised on the CPU into a surface and uploaded once: switching a GPU renderer to a
// texture target per shape would cost far more.
template <typename Paint>
SDL_Texture* ShapeCache::make(const Key& key, int width, int height, Paint paint) {
  // Painted straight into the texture's own pixels, which SDL's software renderer hands
  // out (zeroed, as a new surface's are) without a copy.
  TextureHandle tex(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height));
  void* pixels = nullptr;
  int pitch = 0;
  if (tex && SDL_LockTexture(tex.get(), nullptr, &pixels, &pitch) == 0) {
    SurfaceHandle view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                          SDL_PIXELFORMAT_ARGB8888));
    const bool painted = view && paint(*view);
    SDL_UnlockTexture(tex.get());
    if (!painted) tex.reset();
  } else {
    tex.reset();
  }
  if (!tex) {
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || !paint(*surface)) {
      log_.error(fmt::format("cannot make a shape texture: {}", SDL_GetError()));
      usable_ = false;
      return nullptr;
    }
    tex.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  }
  if (!tex) {
    log_.error(fmt::format("cannot make a shape texture: {}", SDL_GetError()));
    usable_ = false;
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeNearest);
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  return textures_.insert(key, std::move(tex), bytes).get();
}

void ShapeCache::tint(SDL_Texture* tex, SDL_Color color) {
  SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(tex, color.a);
}

namespace {
// A rounded rectangle's two axes in whole output pixels; none when it covers nothing.
struct RectAxes {
  Axis x, y;
  float radius;
};
std::optional<RectAxes> axesOf(const PixelRect& rect, float radius) {
  if (!finite(rect.left) || !finite(rect.top) || !finite(rect.width) || !finite(rect.height))
    return std::nullopt;
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  const float lo = quantised(rect.left), top = quantised(rect.top);
  const float hi = quantised(rect.left + rect.width), bottom = quantised(rect.top + rect.height);
  if (hi <= lo || bottom <= top) return std::nullopt;
  float r = finite(radius) ? std::clamp(radius, 0.0f, std::min(hi - lo, bottom - top) / 2) : 0;
  r = quantised(r);
  const int corner = static_cast<int>(std::ceil(r)) + 2;
  return RectAxes{axisOf(lo, hi, corner), axisOf(top, bottom, corner), r};
}

// `area` less `hole`, as up to four rectangles (above, below, left, right of the hole).
int cutOut(const SDL_Rect& area, const SDL_Rect& hole, SDL_Rect out[4]) {
  SDL_Rect in;
  if (!SDL_IntersectRect(&area, &hole, &in)) {
    out[0] = area;
    return 1;
  }
  int n = 0;
  const auto add = [&](SDL_Rect r) {
    if (r.w > 0 && r.h > 0) out[n++] = r;
  };
  add({area.x, area.y, area.w, in.y - area.y});
  add({area.x, in.y + in.h, area.w, area.y + area.h - (in.y + in.h)});
  add({area.x, in.y, in.x - area.x, in.h});
  add({in.x + in.w, in.y, area.x + area.w - (in.x + in.w), in.h});
  return n;
}
}  // namespace

std::optional<SDL_Rect> ShapeCache::plainMiddle(const PixelRect& rect, float radius) const {
  if (!usable_) return std::nullopt;
  const std::optional<RectAxes> axes = axesOf(rect, radius);
  if (!axes || !axes->x.sliced || !axes->y.sliced) return std::nullopt;
  Piece xs[3], ys[3];
  piecesOf(axes->x, xs);
  piecesOf(axes->y, ys);
  if (xs[1].dstLen <= 0 || ys[1].dstLen <= 0) return std::nullopt;
  return SDL_Rect{xs[1].dst, ys[1].dst, xs[1].dstLen, ys[1].dstLen};
}

bool ShapeCache::roundedRect(const PixelRect& rect, float radius, SDL_Color color,
                             const SDL_Rect* coveredLater) {
  const std::optional<RectAxes> axes = axesOf(rect, radius);
  if (!axes || color.a == 0) return true;
  if (!usable_) return false;
  const Axis& x = axes->x;
  const Axis& y = axes->y;
  const float r = axes->radius;

  const Key key{1,
                x.sliced ? -1 : eighths(x.to - x.from),
                eighths(x.from),
                x.sliced ? eighths(x.to) : x.size,
                y.sliced ? -1 : eighths(y.to - y.from),
                eighths(y.from),
                y.sliced ? eighths(y.to) : y.size,
                eighths(r)};
  const RoundedCoverage coverage(x.from, y.from, x.to, y.to, r);
  SDL_Texture* tex = nullptr;
  if (TextureHandle* found = textures_.find(key)) {
    tex = found->get();
  } else {
    tex = make(key, x.size, y.size, [&](SDL_Surface& s) { return paintCoverage(s, coverage); });
    if (!tex) return false;
  }

  tint(tex, color);
  const auto fill = [&](const SDL_Rect& dst, Uint8 alpha) {
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alpha);
    SDL_RenderFillRect(renderer_, &dst);
  };
  // A corner, or a whole axis too short to slice: copied as it is.
  const auto copy = [&](const Piece& px, const Piece& py) {
    if (px.dstLen <= 0 || py.dstLen <= 0) return;
    const SDL_Rect src{px.src, py.src, px.srcLen, py.srcLen};
    const SDL_Rect cut{px.dst, py.dst, px.dstLen, py.dstLen};
    SDL_RenderCopy(renderer_, tex, &src, &cut);
  };
  // A stretched piece repeats one texture line, so each line across it is one colour over
  // its whole length: a blended fill of the texel's coverage times the colour's alpha
  // gives the same pixels as the tinted stretched copy, several times faster on SDL's
  // software renderer. `along` is the stretched piece, `across` the one copied as it is.
  const auto lines = [&](const Piece& along, const Piece& across, bool alongX) {
    if (along.dstLen <= 0 || across.dstLen <= 0) return;
    for (int i = 0; i < across.srcLen; ++i) {
      const float t = static_cast<float>(across.src + i) + 0.5f;
      const float a = static_cast<float>(along.src) + 0.5f;
      const Uint32 alpha =
          opacity(alongX ? coverage(a, t) : coverage(t, a)) * Uint32{color.a} / 255u;
      if (alpha == 0) continue;
      fill(alongX ? SDL_Rect{along.dst, across.dst + i, along.dstLen, 1}
                  : SDL_Rect{across.dst + i, along.dst, 1, along.dstLen},
           static_cast<Uint8>(alpha));
    }
  };
  // An opaque shape's stretched edges are mostly inside it: that part is the plain colour
  // too, and only the rows (columns) of its fringe are copied.
  const bool opaque = color.a == 255;
  const Span fullRows =
      opaque && x.sliced ? fullSpan(coverage, y.size, x.corner + 1, true) : Span{};
  const Span fullColumns =
      opaque && y.sliced ? fullSpan(coverage, x.size, y.corner + 1, false) : Span{};
  Piece xs[3], ys[3];
  const int nx = piecesOf(x, xs), ny = piecesOf(y, ys);
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      if (xs[i].dstLen <= 0 || ys[j].dstLen <= 0) continue;
      if (xs[i].middle && ys[j].middle) {
        // Inside every edge: the plain colour, but for what an opaque shape drawn next
        // paints over anyway (blending a see-through middle costs a shadow its most).
        const SDL_Rect middle{xs[i].dst, ys[j].dst, xs[i].dstLen, ys[j].dstLen};
        SDL_Rect parts[4] = {middle};
        const int n = coveredLater ? cutOut(middle, *coveredLater, parts) : 1;
        for (int k = 0; k < n; ++k) fill(parts[k], color.a);
        continue;
      }
      if (xs[i].middle != ys[j].middle) {
        // An edge: split across it into fringe, inside, fringe.
        const bool across = xs[i].middle;  // a top or bottom edge: split its rows
        const Piece& cutAxis = across ? ys[j] : xs[i];
        const Piece& along = across ? xs[i] : ys[j];
        const Span full = across ? fullRows : fullColumns;
        Piece parts[3];
        const int n = splitPiece(cutAxis, full, parts);
        for (int k = 0; k < n; ++k) {
          if (parts[k].middle) {
            fill(across ? SDL_Rect{along.dst, parts[k].dst, along.dstLen, parts[k].dstLen}
                        : SDL_Rect{parts[k].dst, along.dst, parts[k].dstLen, along.dstLen},
                 color.a);
          } else {
            lines(along, parts[k], across);
          }
        }
        continue;
      }
      copy(xs[i], ys[j]);
    }
  }
  return true;
}

bool ShapeCache::ring(Vec2 centre, float outerRadius, float innerRadius, SDL_Color color) {
  if (!finite(centre.x) || !finite(centre.y) || !finite(outerRadius)) return true;
  if (outerRadius <= 0 || color.a == 0) return true;
  if (!usable_) return false;
  if (!finite(innerRadius)) innerRadius = 0;
  const float cx = quantised(centre.x), cy = quantised(centre.y);
  const float outer = quantised(outerRadius), inner = quantised(std::max(innerRadius, 0.0f));
  if (inner >= outer) return true;
  const int n = static_cast<int>(std::ceil(outer)) + 2;
  const float fx = cx - std::floor(cx), fy = cy - std::floor(cy);
  const Key key{2, eighths(outer), eighths(inner), eighths(fx), eighths(fy), 0, 0, 0};
  SDL_Texture* tex = nullptr;
  if (TextureHandle* found = textures_.find(key)) {
    tex = found->get();
  } else {
    scratch_.clear();
    addRing(scratch_, {static_cast<float>(n) + fx, static_cast<float>(n) + fy}, outer, inner, 1,
            kCoverage);
    tex = make(key, 2 * n + 1, 2 * n + 1, [&](SDL_Surface& s) { return paintMesh(s, scratch_); });
    if (!tex) return false;
  }
  tint(tex, color);
  const SDL_Rect dst{static_cast<int>(std::floor(cx)) - n, static_cast<int>(std::floor(cy)) - n,
                     2 * n + 1, 2 * n + 1};
  SDL_RenderCopy(renderer_, tex, nullptr, &dst);
  return true;
}

}  // namespace lq::sdl
