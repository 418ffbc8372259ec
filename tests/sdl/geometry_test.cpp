#include "backends/sdl/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lq::sdl {
namespace {

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr float kPi = std::numbers::pi_v<float>;

// The covered area the triangles paint: each triangle's area weighted by the mean
// opacity of its corners. With the fringe straddling the edge this matches the true
// area of the shape, so it catches a fringe on the wrong side or a missing piece.
float paintedArea(const Mesh& mesh) {
  std::vector<int> indices = mesh.opaque;
  indices.insert(indices.end(), mesh.blended.begin(), mesh.blended.end());
  double total = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const SDL_Vertex& a = mesh.vertices[static_cast<std::size_t>(indices[i])];
    const SDL_Vertex& b = mesh.vertices[static_cast<std::size_t>(indices[i + 1])];
    const SDL_Vertex& c = mesh.vertices[static_cast<std::size_t>(indices[i + 2])];
    const double area = std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                 (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
                        2;
    total += area * (a.color.a + b.color.a + c.color.a) / (3.0 * 255.0);
  }
  return static_cast<float>(total);
}

void expectWellFormed(const Mesh& mesh) {
  for (const auto* list : {&mesh.opaque, &mesh.blended}) {
    ASSERT_EQ(list->size() % 3, 0u);
    for (int i : *list) {
      ASSERT_GE(i, 0);
      ASSERT_LT(static_cast<std::size_t>(i), mesh.vertices.size());
    }
  }
  // Only triangles with every corner fully opaque may skip blending.
  for (std::size_t i = 0; i < mesh.opaque.size(); ++i)
    EXPECT_EQ(mesh.vertices[static_cast<std::size_t>(mesh.opaque[i])].color.a, 255);
}

struct AreaCase {
  const char* name;
  PixelRect rect;
  float radius;
  float expected;
};

TEST(RoundedRect, PaintsTheAreaOfTheShape) {
  const AreaCase cases[] = {
      {"square corners", {10, 10, 100, 60}, 0, 6000},
      {"rounded", {10, 10, 100, 60}, 12, 6000 - (4 - kPi) * 144},
      {"radius clamped to a stadium", {0, 0, 100, 40}, 500, 60 * 40 + kPi * 400},
      {"circle", {0, 0, 50, 50}, 25, kPi * 625},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh mesh;
    addRoundedRect(mesh, c.rect, c.radius, kRed);
    expectWellFormed(mesh);
    EXPECT_NEAR(paintedArea(mesh), c.expected, c.expected * 0.01f);
  }
}

TEST(RoundedRect, OpaqueInsideFadeWithinAPixelOutside) {
  Mesh mesh;
  const PixelRect r{20, 30, 80, 40};
  addRoundedRect(mesh, r, 8, kRed);
  for (const auto& v : mesh.vertices) {
    const float x = v.position.x;
    const float y = v.position.y;
    if (v.color.a > 0) {
      EXPECT_TRUE(x >= r.left && x <= r.left + r.width && y >= r.top && y <= r.top + r.height)
          << x << "," << y;
    } else {
      EXPECT_TRUE(x >= r.left - 1.01f && x <= r.left + r.width + 1.01f && y >= r.top - 1.01f &&
                  y <= r.top + r.height + 1.01f)
          << x << "," << y;
    }
  }
}

TEST(RoundedRect, DegenerateInputAddsNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const PixelRect rects[] = {{0, 0, 0, 10}, {0, 0, 10, -1}, {nan, 0, 10, 10}, {0, 0, 10, nan}};
  for (const auto& r : rects) {
    Mesh mesh;
    addRoundedRect(mesh, r, 2, kRed);
    EXPECT_TRUE(mesh.empty());
  }
  Mesh invisible;
  addRoundedRect(invisible, {0, 0, 10, 10}, 2, SDL_Color{255, 0, 0, 0});
  EXPECT_TRUE(invisible.empty());
  Mesh nanRadius;
  addRoundedRect(nanRadius, {0, 0, 10, 10}, nan, kRed);  // drawn square rather than lost
  EXPECT_NEAR(paintedArea(nanRadius), 100, 1);
}

struct RingCase {
  const char* name;
  float outer;
  float inner;
  float fill;
  float expected;
};

TEST(Ring, PaintsTheFilledShareOfTheShape) {
  const RingCase cases[] = {
      {"full pie", 40, 0, 1, kPi * 1600},
      {"quarter pie", 40, 0, 0.25f, kPi * 400},
      {"three-quarter pie", 40, 0, 0.75f, kPi * 1200},
      {"full ring", 40, 30, 1, kPi * 700},
      {"half ring", 40, 30, 0.5f, kPi * 350},
      {"over-full clamps to full", 40, 0, 3, kPi * 1600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh mesh;
    addRing(mesh, {100, 100}, c.outer, c.inner, c.fill, kRed);
    expectWellFormed(mesh);
    EXPECT_NEAR(paintedArea(mesh), c.expected, c.expected * 0.015f);
  }
}

// Large circles and corners must not show straight facets at any window size: the
// outline's neighbouring points are at most about two pixels apart, whatever the radius.
TEST(Ring, NoFacetLongerThanTwoPixelsAtAnySize) {
  for (const float radius : {3.0f, 12.0f, 48.0f, 150.0f, 400.0f, 640.0f}) {
    SCOPED_TRACE(radius);
    const float step = arcStep(radius);
    EXPECT_LE(2 * radius * std::sin(step / 2), 2.01f);
    EXPECT_LE(radius * (1 - std::cos(step / 2)), 0.21f);
    // The mesh's outline: the farthest vertices from the centre, in order around it.
    Mesh mesh;
    const Vec2 c{1000, 1000};
    addRing(mesh, c, radius, 0, 1, kRed);
    std::vector<Vec2> rim;
    for (const SDL_Vertex& v : mesh.vertices) {
      const float d = std::hypot(v.position.x - c.x, v.position.y - c.y);
      if (d > radius) rim.push_back({v.position.x, v.position.y});
    }
    ASSERT_GE(rim.size(), 8u);
    float longest = 0;
    for (std::size_t i = 0; i + 1 < rim.size(); ++i)
      longest = std::max(longest, std::hypot(rim[i + 1].x - rim[i].x, rim[i + 1].y - rim[i].y));
    // The fringe's outer edge runs half a pixel outside the true one.
    EXPECT_LE(longest, 2.01f * (radius + 0.5f) / radius);
  }
}

TEST(Ring, FillRunsClockwiseFromTheTop) {
  // A quarter covers the top-right quadrant only: x to the right of the centre and y above
  // it (y grows downwards), give or take the fringe of the straight edges.
  Mesh mesh;
  const Vec2 c{200, 200};
  addRing(mesh, c, 50, 0, 0.25f, kRed);
  for (const auto& v : mesh.vertices) {
    if (v.color.a == 0) continue;
    EXPECT_GE(v.position.x, c.x - 0.01f);
    EXPECT_LE(v.position.y, c.y + 0.01f);
  }
}

TEST(Ring, NothingForEmptyOrInvalidInput) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const RingCase cases[] = {
      {"no fill", 40, 0, 0, 0},    {"negative fill", 40, 0, -1, 0},
      {"NaN fill", 40, 0, nan, 0}, {"inner past outer", 20, 30, 1, 0},
      {"no radius", 0, 0, 1, 0},   {"NaN radius", nan, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh mesh;
    addRing(mesh, {0, 0}, c.outer, c.inner, c.fill, kRed);
    EXPECT_TRUE(mesh.empty());
  }
}

TEST(ToSdlColor, ClampsAndRounds) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const SDL_Color c = toSdlColor({0.5f, -1, 2, nan});
  EXPECT_EQ(c.r, 128);
  EXPECT_EQ(c.g, 0);
  EXPECT_EQ(c.b, 255);
  EXPECT_EQ(c.a, 0);
}

}  // namespace
}  // namespace lq::sdl
