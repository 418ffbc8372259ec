#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace lq::sdl {

// How much of each pixel a rounded rectangle covers, as the mesh would draw it: its fringe
// fades over a pixel straddling the edge (geometry.cpp), measured from the true outline
// rather than its polygon, with the corners SDL's software renderer would give the mesh.
class RoundedCoverage {
 public:
  // A rounded rectangle from (l, t) to (r, b) with corners of `radius`.
  RoundedCoverage(float l, float t, float r, float b, float radius) {
    if (radius < 0.5f) radius = 0;  // as the mesh draws it: square corners
    radius_ = radius;
    ux_ = (l + r) / 2, uy_ = (t + b) / 2;
    ax_ = (r - l) / 2 - radius, ay_ = (b - t) / 2 - radius;
    l = snapped(l), t = snapped(t), r = snapped(r), b = snapped(b);
    cx_ = (l + r) / 2, cy_ = (t + b) / 2;
    hx_ = (r - l) / 2 - radius, hy_ = (b - t) / 2 - radius;
    const float reach = std::numbers::sqrt2_v<float>;
    const float solidTo = radius - kFringe - reach, clearFrom = radius + kFringe + reach;
    solid2_ = solidTo > 0 ? solidTo * solidTo : -1.0f;
    clear2_ = clearFrom * clearFrom;
  }

  // The coverage of the point (px, py).
  float operator()(float px, float py) const {
    return at(along(px, cx_, hx_, ux_, ax_), along(py, cy_, hy_, uy_, ay_));
  }

  // 0-255 as the shape's alpha: rounded half away from zero, as lround would, without its
  // call for every pixel (a float plus a half is exact in a double, so truncating it is
  // the rounding).
  static std::uint32_t opacity(float coverage) {
    if (!(coverage > 0)) return 0;  // NaN too
    const float v = std::min(coverage, 1.0f) * 255.0f;
    return static_cast<std::uint32_t>(static_cast<double>(v) + 0.5);
  }

  // Every pixel's centre of a `width` x `height` picture, as white with the coverage as
  // alpha (ARGB), rows `pitch` bytes apart. The same values as asking each pixel in turn:
  // what depends on one axis alone is worked out once per column and once per row.
  void paint(unsigned char* rows, int width, int height, std::ptrdiff_t pitch) const {
    std::vector<Axis> columns(static_cast<std::size_t>(std::max(width, 0)));
    for (int x = 0; x < width; ++x)
      columns[static_cast<std::size_t>(x)] =
          along(static_cast<float>(x) + 0.5f, cx_, hx_, ux_, ax_);
    for (int y = 0; y < height; ++y) {
      const Axis row = along(static_cast<float>(y) + 0.5f, cy_, hy_, uy_, ay_);
      auto* out = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * pitch);
      for (int x = 0; x < width; ++x)
        out[x] = (opacity(at(columns[static_cast<std::size_t>(x)], row)) << 24) | 0x00FFFFFFu;
    }
  }

 private:
  static constexpr float kFringe = 0.5f;

  static float ramp(float distanceOutside) {
    return std::clamp(kFringe - distanceOutside, 0.0f, 1.0f);
  }
  // SDL's software renderer places a triangle's corners on whole pixels (it drops the
  // fraction): the fringe's two sides land a pixel apart on the pixels at or before them.
  // An edge at `e` is drawn there as one at floor(e - 1/2) + 1/2.
  static float snapped(float e) { return std::floor(e - kFringe) + kFringe; }

  // What one coordinate of a point gives, alone.
  struct Axis {
    float p;      // the coordinate
    float q;      // beyond the straight part of the snapped outline (negative inside)
    float k;      // the nearer corner's centre, unsnapped
    float d;      // from that centre
    bool corner;  // beyond that centre, away from the middle
  };
  static Axis along(float p, float c, float h, float u, float a) {
    Axis axis;
    axis.p = p;
    axis.q = std::fabs(p - c) - h;
    const float s = p < u ? -1.0f : 1.0f;
    axis.k = u + s * a;
    axis.d = p - axis.k;
    axis.corner = axis.d * s > 0;
    return axis;
  }

  float at(const Axis& x, const Axis& y) const {
    if (radius_ == 0) return ramp(x.q) * ramp(y.q);
    if (x.corner && y.corner) {
      // On a corner: between the fringe's two points on this point's ray, each dropped
      // to whole pixels as the mesh's are.
      const float dx = x.d, dy = y.d;
      // Dropping a point to whole pixels moves it less than sqrt(2) along the ray: beyond
      // that either side of the fringe the answer is plain.
      const float d2 = dx * dx + dy * dy;
      if (d2 <= solid2_) return 1.0f;
      if (d2 >= clear2_) return 0.0f;
      const float len = std::sqrt(d2);
      if (len <= 0) return 1.0f;
      const float nx = dx / len, ny = dy / len;
      const float ox = std::floor(x.k + (radius_ + kFringe) * nx);
      const float oy = std::floor(y.k + (radius_ + kFringe) * ny);
      const float ix = std::floor(x.k + (radius_ - kFringe) * nx);
      const float iy = std::floor(y.k + (radius_ - kFringe) * ny);
      const float span = (ox - ix) * nx + (oy - iy) * ny;
      const float out = (x.p - ix) * nx + (y.p - iy) * ny;
      if (span <= 0) return out <= 0 ? 1.0f : 0.0f;
      return std::clamp(1 - out / span, 0.0f, 1.0f);
    }
    const float ox = std::max(x.q, 0.0f), oy = std::max(y.q, 0.0f);
    // Along a straight edge one of the two is zero, and hypot is then exactly the other.
    const float out = ox == 0 ? oy : oy == 0 ? ox : std::hypot(ox, oy);
    return ramp(out + std::min(std::max(x.q, y.q), 0.0f) - radius_);
  }

  float radius_;
  float ux_, uy_, ax_, ay_;
  float cx_, cy_, hx_, hy_;
  float solid2_, clear2_;
};

}  // namespace lq::sdl
