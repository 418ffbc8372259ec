#pragma once
// Small value types shared by the runtime: colours, points and rectangles.

namespace lq {

// RGBA, each channel 0..1, as the authored settings give them.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color scaled(float m) const { return {r * m, g * m, b * m, a * m}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color lerp(const Color& a, const Color& b, float t);

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
};

// A placed rectangle: (x, y) is the centre relative to the parent's centre, in canvas
// units with y growing upwards; width and height are the full size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  friend bool operator==(const Rect&, const Rect&) = default;
  bool contains(Vec2 p) const {
    return p.x >= x - width / 2 && p.x <= x + width / 2 && p.y >= y - height / 2 &&
           p.y <= y + height / 2;
  }
};

// The logical canvas every screen is authored for; backends scale it to the window.
inline constexpr float kCanvasWidth = 480.0f;
inline constexpr float kCanvasHeight = 854.0f;

}  // namespace lq
