// The triangle filler must give what SDL's software renderer gives for the same mesh,
// pixel for pixel: shape textures painted either way are to look the same.
#include "backends/sdl/triangle_fill.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "backends/sdl/sdl_handles.h"

namespace lq::sdl {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Both pictures begin as the same transparent white, so a pixel that neither painter touches
// compares equal. The fill value is already in ARGB8888 order: alpha 00, then FFFFFF. A surface
// that could not be made comes back as null for the caller to check.
SurfaceHandle blank(int w, int h) {
  SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, 0x00FFFFFFu);
  return s;
}

// The mesh as SDL draws it: one SDL_RenderGeometry call, opaque triangles first.
SurfaceHandle bySdl(const Mesh& mesh, int w, int h) {
  SurfaceHandle s = blank(w, h);
  // A null surface from blank() gives no renderer either, so this one check covers both failures.
  // The renderer draws into the surface without owning it, which lets s be returned after the
  // renderer is destroyed.
  SDL_Renderer* painter = SDL_CreateSoftwareRenderer(s.get());
  if (!painter) return nullptr;
  // Geometry without a texture takes the renderer's draw blend mode. With NONE a pixel replaces
  // the one beneath it, alpha included, so where triangles overlap the last one drawn wins and the
  // order of the index list matters.
  SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_NONE);
  std::vector<int> all = mesh.opaque;
  all.insert(all.end(), mesh.blended.begin(), mesh.blended.end());
  if (!all.empty())
    SDL_RenderGeometry(painter, nullptr, mesh.vertices.data(),
                       static_cast<int>(mesh.vertices.size()), all.data(),
                       static_cast<int>(all.size()));
  // SDL may hold draw commands back in a batch; the flush makes sure they have reached the pixels
  // before the surface is read.
  SDL_RenderFlush(painter);
  SDL_DestroyRenderer(painter);
  return s;
}

// Differing pixels, and where the first one is.
std::string differences(const Mesh& mesh, int w, int h) {
  // An empty result means the pictures are equal. The tests compare the text with "", so a failure
  // prints the count and the first differing pixel by itself.
  SurfaceHandle want = bySdl(mesh, w, h);
  SurfaceHandle got = blank(w, h);
  if (!want || !got) return "no surface";
  if (!fillTriangles(*got, mesh)) return "not filled";
  int count = 0;
  std::string first;
  for (int y = 0; y < h; ++y) {
    // The pitch counts bytes and may be more than w * 4, so the row is found in bytes before the
    // cast to whole pixels.
    const auto* a =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(want->pixels) + y * want->pitch);
    const auto* b =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(got->pixels) + y * got->pitch);
    for (int x = 0; x < w; ++x) {
      if (a[x] == b[x]) continue;
      if (count++ == 0)
        first = " first at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                std::to_string(a[x]) + " vs " + std::to_string(b[x]);
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ;" + first;
}

TEST(TriangleFill, RingsAndDiscsComeOutAsSdlDrawsThem) {
  // Outer radius, inner radius, the centre's fraction of a pixel, how much is filled.
  struct Case {
    float outer, inner, fx, fy, fill;
  };
  // Besides these, the sweep steps the radius by 37 eighths: 41 gives outer 5.125, inner 4.1 and a
  // centre fraction of 0.125, 0.625.
  std::vector<Case> cases = {{0.5f, 0, 0, 0, 1},           {1.25f, 0, 0.5f, 0.5f, 1},
                             {3, 2.5f, 0.125f, 0.875f, 1}, {6.5f, 0, 0.375f, 0.25f, 1},
                             {12, 10, 0, 0.5f, 1},         {27.875f, 0, 0, 0, 1},
                             {28, 25, 0.625f, 0, 1},       {57.5f, 52.25f, 0.75f, 0.125f, 1},
                             {94, 73.375f, 0, 0, 1},       {40, 0, 0.5f, 0.25f, 0.3f},
                             {40, 30, 0.25f, 0.5f, 0.75f}, {8, 7.5f, 0.875f, 0.875f, 0.5f}};
  // A sweep of the sizes a growing ripple passes through.
  for (int eighths = 4; eighths < 800; eighths += 37)
    cases.push_back({static_cast<float>(eighths) / 8, static_cast<float>(eighths) / 10,
                     static_cast<float>(eighths % 8) / 8, static_cast<float>((eighths / 8) % 8) / 8,
                     1});
  for (const Case& c : cases) {
    // The margin keeps the ring clear of the surface's edges. An outer radius of 12 gives n = 14,
    // so a 29 by 29 surface with the centre at 14 plus its fraction.
    const int n = static_cast<int>(std::ceil(c.outer)) + 2;
    Mesh mesh;
    addRing(mesh, {static_cast<float>(n) + c.fx, static_cast<float>(n) + c.fy}, c.outer, c.inner,
            c.fill, kWhite);
    EXPECT_EQ(differences(mesh, 2 * n + 1, 2 * n + 1), "")
        << c.outer << " " << c.inner << " " << c.fx << " " << c.fy << " " << c.fill;
  }
}

TEST(TriangleFill, AnyTrianglesOverlappingInEitherWindingComeOutAsSdlDrawsThem) {
  // The fixed seed repeats the same meshes on each run of a build, so a reported round can be run
  // again.
  std::mt19937 random(27);
  std::uniform_real_distribution<float> at(-8, 72);  // some reach past the surface
  std::uniform_int_distribution<int> channel(0, 255);
  for (int round = 0; round < 40; ++round) {
    Mesh mesh;
    for (int t = 0; t < 12; ++t) {
      for (int k = 0; k < 3; ++k) {
        const auto c = [&] { return static_cast<Uint8>(channel(random)); };
        // Odd rounds are plain white and test coverage alone; even rounds give each corner its own
        // colour and alpha, which tests the interpolation too.
        const SDL_Color colour = round % 2 ? kWhite : SDL_Color{c(), c(), c(), c()};
        mesh.vertices.push_back({{at(random), at(random)}, colour, {0, 0}});
      }
      const int base = static_cast<int>(mesh.vertices.size()) - 3;
      // Triangles 0, 3, 6 and 9 go to the opaque list and the other eight to the blended one, so
      // the drawing order differs from the order of the vertices.
      auto& list = t % 3 ? mesh.blended : mesh.opaque;
      list.insert(list.end(), {base, base + 1, base + 2});
    }
    // A rectangle from two triangles: its shared diagonal is taken once.
    mesh.vertices.push_back({{10, 10}, kWhite, {0, 0}});
    mesh.vertices.push_back({{40, 10}, kWhite, {0, 0}});
    mesh.vertices.push_back({{40, 30.5f}, {255, 255, 255, 0}, {0, 0}});
    mesh.vertices.push_back({{10, 30.5f}, {255, 255, 255, 0}, {0, 0}});
    // Twelve triangles have used vertices 0 to 35, so q is 36 and the two halves share the edge
    // from 36 to 38.
    const int q = static_cast<int>(mesh.vertices.size()) - 4;
    mesh.blended.insert(mesh.blended.end(), {q, q + 1, q + 2, q, q + 2, q + 3});
    EXPECT_EQ(differences(mesh, 64, 64), "") << "round " << round;
  }
}

TEST(TriangleFill, OnlyFillsSurfacesOfItsOwnFormat) {
  SurfaceHandle other(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA8888));
  ASSERT_NE(other, nullptr);
  Mesh mesh;
  addRing(mesh, {4, 4}, 3, 0, 1, kWhite);
  EXPECT_FALSE(fillTriangles(*other, mesh));
}

}  // namespace
}  // namespace lq::sdl
