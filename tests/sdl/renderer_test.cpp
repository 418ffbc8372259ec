#include "backends/sdl/sdl_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "backends/sdl/sdl_window.h"
#include "backends/text/font_metrics.h"
#include "sdl/recording_log.h"

namespace lq::sdl {
namespace {

using test::RecordingLog;

constexpr Color kPaper{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Rgba kWhitePx{255, 255, 255, 255};
constexpr Rgba kRedPx{255, 0, 0, 255};
constexpr Rgba kBluePx{0, 0, 255, 255};

TextDraw textBlock(std::string text, PixelRect rect, float size, Color color) {
  TextDraw t;
  t.rect = rect;
  t.lines = {{{std::move(text), false}}};
  t.size = size;
  t.color = color;
  return t;
}

int pixelsUnlike(const PixelImage& image, Rgba background, int left, int top, int right,
                 int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (!(image.at(x, y) == background)) ++count;
  return count;
}

// Draws into memory with SDL's software renderer: no window, no video driver.
class RendererTest : public ::testing::Test {
 protected:
  PixelImage render(const DrawList& list, PixelSize size = {480, 854},
                    std::optional<FontFiles> fonts = locateFonts()) {
    auto canvas = SoftwareCanvas::create(size, log);
    EXPECT_NE(canvas, nullptr);
    if (!canvas) return {};
    SdlRenderer renderer(canvas->renderer(), log, std::move(fonts));
    renderer.draw(list);
    auto pixels = renderer.readPixels();
    EXPECT_TRUE(pixels.has_value());
    return pixels.value_or(PixelImage{});
  }
  DrawList paper() {
    DrawList list;
    list.clearColor = kPaper;
    return list;
  }
  RecordingLog log;
};

TEST_F(RendererTest, RowsReadInBandsAreThoseOfTheWholeFrame) {
  auto canvas = SoftwareCanvas::create({48, 40}, log);
  ASSERT_NE(canvas, nullptr);
  SdlRenderer renderer(canvas->renderer(), log);
  DrawList list = paper();
  list.items.push_back(RoundedRectDraw{{50, 100, 300, 500}, 40, kRed});
  renderer.draw(list);
  const auto whole = renderer.readPixels();
  ASSERT_TRUE(whole.has_value());
  ASSERT_EQ(whole->height, 40);
  const long row = 48 * 4;
  struct Case {
    int top, count, rowsGiven;
  };
  for (const Case c : {Case{0, 40, 40}, Case{3, 7, 7}, Case{32, 16, 8}, Case{40, 5, 0}}) {
    SCOPED_TRACE(testing::Message() << "rows " << c.top << " + " << c.count);
    const auto band = renderer.readRows(c.top, c.count);
    ASSERT_TRUE(band.has_value());
    EXPECT_EQ(band->width, 48);
    ASSERT_EQ(band->height, c.rowsGiven);
    EXPECT_TRUE(std::equal(band->rgba.begin(), band->rgba.end(), whole->rgba.begin() + c.top * row,
                           whole->rgba.begin() + (c.top + c.rowsGiven) * row));
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(RendererTest, RoundedRectFillsItsCentreAndRoundsItsCorners) {
  DrawList list = paper();
  list.items.push_back(RoundedRectDraw{{100, 100, 80, 60}, 20, kRed});
  const PixelImage image = render(list);
  ASSERT_EQ(image.width, 480);
  EXPECT_EQ(image.at(140, 130), kRedPx);
  EXPECT_EQ(image.at(101, 130), kRedPx);  // straight left edge, inside
  EXPECT_EQ(image.at(98, 130), kWhitePx);
  EXPECT_EQ(image.at(101, 101), kWhitePx);  // cut off by the corner's curve
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(RendererTest, EdgesAreAntiAliased) {
  DrawList list = paper();
  // The rim crosses pixel centres half-way (radius 60.5 from a centre on a pixel corner).
  list.items.push_back(RingDraw{200, 200, 60.5f, 0, 1, kRed});
  const PixelImage image = render(list);
  // Along the rim there are pixels between paper and red, but only a pixel or two.
  int blended = 0;
  for (int x = 130; x < 200; ++x) {
    const Rgba p = image.at(x, 200);
    if (p.r >= 250 && p.g > 0 && p.g < 255) ++blended;
  }
  EXPECT_GE(blended, 1);
  EXPECT_LE(blended, 3);
}

TEST_F(RendererTest, QuarterPieCoversTheTopRightQuadrantOnly) {
  DrawList list = paper();
  list.items.push_back(RingDraw{300, 300, 50, 0, 0.25f, kBlue});
  const PixelImage image = render(list);
  EXPECT_EQ(image.at(320, 280), kBluePx);   // top right
  EXPECT_EQ(image.at(280, 280), kWhitePx);  // top left
  EXPECT_EQ(image.at(320, 320), kWhitePx);  // bottom right
  EXPECT_EQ(image.at(280, 320), kWhitePx);  // bottom left
  EXPECT_EQ(image.at(301, 260), kBluePx);   // just right of the start, at 12 o'clock
  EXPECT_EQ(image.at(330, 298), kBluePx);   // just above the end, at 3 o'clock
}

TEST_F(RendererTest, RingLeavesItsMiddleOpen) {
  DrawList list = paper();
  list.items.push_back(RingDraw{240, 400, 40, 30, 1, kRed});
  const PixelImage image = render(list);
  EXPECT_EQ(image.at(240, 400), kWhitePx);
  EXPECT_EQ(image.at(240 + 35, 400), kRedPx);
  EXPECT_EQ(image.at(240, 400 - 35), kRedPx);
}

TEST_F(RendererTest, SpriteFallsBackToATintedShape) {
  DrawList list = paper();
  list.items.push_back(SpriteDraw{"star", {50, 50, 100, 100}, kBlue, 1});
  list.items.push_back(SpriteDraw{"clock", {250, 50, 100, 100}, kRed, 0.5f});
  const PixelImage image = render(list);
  EXPECT_EQ(image.at(100, 100), kBluePx);
  EXPECT_EQ(image.at(320, 100), kRedPx);    // right half of the radial fill
  EXPECT_EQ(image.at(280, 100), kWhitePx);  // left half still empty
}

TEST_F(RendererTest, LaterItemsDrawOverEarlierOnesAcrossTextAndShapes) {
  DrawList list = paper();
  list.items.push_back(RoundedRectDraw{{0, 0, 200, 200}, 0, kRed});
  list.items.push_back(textBlock("M", {0, 0, 200, 200}, 150, kBlue));
  list.items.push_back(RoundedRectDraw{{90, 90, 20, 20}, 0, kRed});  // over the letter
  const PixelImage image = render(list);
  EXPECT_EQ(image.at(100, 100), kRedPx);
  EXPECT_GT(pixelsUnlike(image, kRedPx, 0, 0, 200, 200), 500);  // the letter shows
}

TEST_F(RendererTest, TextPaintsInItsRectInItsColour) {
  DrawList list = paper();
  list.items.push_back(textBlock("Patience is light", {40, 500, 400, 60}, 32, kBlue));
  const PixelImage image = render(list);
  EXPECT_GT(pixelsUnlike(image, kWhitePx, 40, 500, 440, 560), 400);
  EXPECT_EQ(pixelsUnlike(image, kWhitePx, 0, 0, 480, 490), 0);
  EXPECT_EQ(pixelsUnlike(image, kWhitePx, 0, 570, 480, 854), 0);
  int blueish = 0;
  for (int y = 500; y < 560; ++y)
    for (int x = 40; x < 440; ++x)
      if (const Rgba p = image.at(x, y); p.b == 255 && p.r < 64) ++blueish;
  EXPECT_GT(blueish, 100);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(RendererTest, BoldIsWiderThanNormal) {
  const auto inked = [&](bool bold) {
    DrawList list = paper();
    TextDraw t = textBlock("Remembrance", {0, 0, 480, 100}, 40, kBlue);
    t.lines[0][0].bold = bold;
    list.items.push_back(t);
    return pixelsUnlike(render(list), kWhitePx, 0, 0, 480, 100);
  };
  EXPECT_GT(inked(true), inked(false) * 11 / 10);
}

// Sizes of one face share one font, set to each size in turn: a text drawn after others
// at other sizes and weights looks exactly as it does drawn alone.
TEST_F(RendererTest, TextAfterOtherSizesLooksAsDrawnAlone) {
  DrawList alone = paper();
  alone.items.push_back(textBlock("Seek wisdom", {40, 600, 400, 60}, 28, kBlue));
  DrawList after = paper();
  after.items.push_back(textBlock("Patience", {40, 40, 400, 120}, 64, kRed));
  TextDraw bold = textBlock("is light", {40, 200, 400, 60}, 18, kBlue);
  bold.lines[0][0].bold = true;
  after.items.push_back(bold);
  after.items.push_back(textBlock("Seek wisdom", {40, 600, 400, 60}, 28, kBlue));
  const PixelImage one = render(alone);
  const PixelImage many = render(after);
  ASSERT_EQ(one.rgba.size(), many.rgba.size());
  int differing = 0;
  for (int y = 560; y < 700; ++y)
    for (int x = 0; x < 480; ++x)
      if (!(one.at(x, y) == many.at(x, y))) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_GT(pixelsUnlike(many, kWhitePx, 40, 600, 440, 660), 200);
}

// Each face draws the text with its own glyphs: the inked span of one line differs from
// face to face as their metrics say, and a face that was not found is drawn in the sans.
TEST_F(RendererTest, EachFaceDrawsWithItsOwnGlyphs) {
  const auto inkedWidth = [&](FontFace face, std::optional<FontFiles> fonts) {
    DrawList list = paper();
    TextDraw t = textBlock("patience is light", {0, 0, 480, 100}, 40, kBlue);
    t.halign = HAlign::Left;
    t.face = face;
    list.items.push_back(t);
    const PixelImage image = render(list, {480, 854}, std::move(fonts));
    int right = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 480; ++x)
        if (!(image.at(x, y) == kWhitePx)) right = std::max(right, x);
    return right;
  };
  // Far enough apart that a face drawn in another's glyphs ends elsewhere.
  const auto expected = [](FontFace face) {
    return text::FontMetricsMeasure(40, face).width("patience is light", text::FontWeight::Normal);
  };
  const FontFace faces[] = {FontFace::Sans, FontFace::Serif, FontFace::Dyslexic};
  const auto nearestFace = [&](int inked) {
    FontFace best = FontFace::Sans;
    for (FontFace f : faces)
      if (std::abs(static_cast<float>(inked) - expected(f)) <
          std::abs(static_cast<float>(inked) - expected(best)))
        best = f;
    return best;
  };
  const int sans = inkedWidth(FontFace::Sans, locateFonts());
  for (FontFace face : faces)
    EXPECT_EQ(nearestFace(inkedWidth(face, locateFonts())), face) << static_cast<int>(face);
  std::optional<FontFiles> sansOnly = locateFonts();
  ASSERT_TRUE(sansOnly.has_value());
  sansOnly->serif = {};
  EXPECT_EQ(inkedWidth(FontFace::Serif, sansOnly), sans);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(RendererTest, HighDpiOutputDrawsTextAtTheRealPixelSize) {
  // Same canvas, twice the pixels: four times the inked area, and glyphs drawn at
  // 64 px rather than a 32 px bitmap blown up (which would leave blurry two-pixel steps).
  DrawList list = paper();
  list.items.push_back(textBlock("Quote", {0, 0, 480, 100}, 32, kBlue));
  const int single = pixelsUnlike(render(list), kWhitePx, 0, 0, 480, 100);
  const PixelImage doubled = render(list, {960, 1708});
  const int twice = pixelsUnlike(doubled, kWhitePx, 0, 0, 960, 200);
  EXPECT_GT(twice, single * 3);
  EXPECT_LT(twice, single * 5);
}

TEST_F(RendererTest, LetterboxTakesTheClearColourAndClipsTheCanvas) {
  DrawList list;
  list.clearColor = {0.1f, 0.1f, 0.15f, 1};                             // dark mode paper
  list.items.push_back(RoundedRectDraw{{-100, 0, 200, 100}, 0, kRed});  // hangs off the left
  const PixelImage image = render(list, {960, 854});                    // bars 240 px wide
  const Rgba dark{26, 26, 38, 255};
  EXPECT_EQ(image.at(10, 10), dark);
  EXPECT_EQ(image.at(239, 50), dark);  // clipped: nothing drawn in the bar
  EXPECT_EQ(image.at(241, 50), kRedPx);
  EXPECT_EQ(image.at(950, 800), dark);
}

TEST_F(RendererTest, TextCacheReusesTexturesAndStaysWithinItsBudget) {
  auto canvas = SoftwareCanvas::create({480, 854}, log);
  ASSERT_NE(canvas, nullptr);
  DrawList list = paper();
  for (int i = 0; i < 20; ++i)
    list.items.push_back(
        textBlock("line " + std::to_string(i), {0, i * 40.0f, 480, 40}, 24, kBlue));
  {
    SdlRenderer renderer(canvas->renderer(), log);
    renderer.draw(list);
    const std::size_t after = renderer.text().cachedTextures();
    EXPECT_EQ(after, 20u);
    renderer.draw(list);
    EXPECT_EQ(renderer.text().cachedTextures(), after);
  }
  {
    TextCacheLimits tight;
    tight.textureBytes = 20000;  // a handful of small runs
    SdlRenderer renderer(canvas->renderer(), log, locateFonts(), tight);
    renderer.draw(list);
    EXPECT_LT(renderer.text().cachedTextures(), 20u);
    EXPECT_LE(renderer.text().cachedTextureBytes(), 20000u + 40000u);  // newest may overshoot
    // What was evicted is drawn again from scratch, correctly.
    renderer.draw(list);
    const auto pixels = renderer.readPixels();
    ASSERT_TRUE(pixels);
    EXPECT_GT(pixelsUnlike(*pixels, kWhitePx, 0, 760, 480, 800), 50);
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST(TextCacheBudget, IsWhatTheOutputCanShowAndNeverMoreThanAsked) {
  struct Case {
    const char* what;
    PixelSize output;
    std::size_t asked;
    std::size_t budget;
  };
  const std::size_t window = std::size_t{3} * 480 * 854 * 4;
  const Case cases[] = {
      {"the game's window", {480, 854}, TextCacheLimits{}.textureBytes, window},
      {"a high-DPI window", {960, 1708}, TextCacheLimits{}.textureBytes, 4 * window},
      {"a tiny output keeps a floor", {64, 64}, TextCacheLimits{}.textureBytes, kMinTextCacheBytes},
      {"a tighter budget asked for", {480, 854}, 20000, 20000},
      {"no output yet", {0, 0}, TextCacheLimits{}.textureBytes, TextCacheLimits{}.textureBytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextCacheLimits asked;
    asked.textureBytes = c.asked;
    EXPECT_EQ(screenSizedLimits(asked, c.output).textureBytes,
              std::min(c.budget, TextCacheLimits{}.textureBytes));
  }
}

TEST_F(RendererTest, WithoutFontsShapesStillDrawAndTheLackIsSaidOnce) {
  DrawList list = paper();
  list.items.push_back(RoundedRectDraw{{0, 0, 100, 100}, 0, kRed});
  list.items.push_back(textBlock("hello", {0, 200, 480, 100}, 30, kBlue));
  const PixelImage image = render(list, {480, 854}, std::nullopt);
  EXPECT_EQ(image.at(50, 50), kRedPx);
  EXPECT_EQ(pixelsUnlike(image, kWhitePx, 0, 200, 480, 300), 0);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(RendererTest, OddInputDrawsNothingAndDoesNotFail) {
  const float nan = std::nanf("");
  DrawList list = paper();
  list.items.push_back(RoundedRectDraw{{nan, 0, 10, 10}, 2, kRed});
  list.items.push_back(RingDraw{100, 100, nan, 0, 1, kRed});
  list.items.push_back(textBlock("\xFF\xFE bad", {0, 0, 480, 100}, nan, kBlue));
  list.items.push_back(textBlock("huge", {0, 0, 480, 100}, 1e9f, kBlue));
  list.items.push_back(textBlock("", {0, 0, 480, 100}, 20, kBlue));
  list.items.push_back(textBlock("\xFF\xFE bad", {0, 400, 480, 100}, 20, kBlue));
  const PixelImage image = render(list);
  EXPECT_GT(pixelsUnlike(image, kWhitePx, 0, 400, 480, 500), 20);  // shown with replacements
  EXPECT_TRUE(log.errors.empty());
}

// Shapes come from textures rasterised once; they must look as the triangles drawn in
// place would: the same pixels but for a little rounding on anti-aliased edges. Positions
// at fractions of a pixel, corners large and small, see-through colours, a shape too small
// to cut into pieces and one much larger than its texture.
TEST_F(RendererTest, ShapesFromTheCacheLookAsTheMeshDrawsThem) {
  DrawList list = paper();
  const Color seeThrough{0.2f, 0.4f, 0.8f, 0.45f};
  list.items.push_back(RoundedRectDraw{{10.3f, 12.6f, 300.5f, 200.25f}, 24, kRed});
  list.items.push_back(RoundedRectDraw{{40.75f, 60.1f, 380, 90.6f}, 12.5f, seeThrough});
  list.items.push_back(RoundedRectDraw{{200.5f, 300.5f, 7.25f, 9.5f}, 3, kBlue});
  list.items.push_back(RoundedRectDraw{{0, 400, 480, 200}, 0, seeThrough});
  list.items.push_back(RingDraw{120.4f, 700.7f, 40, 31.2f, 1, kBlue});
  list.items.push_back(RingDraw{300.6f, 720.2f, 22.5f, 0, 1, seeThrough});
  const PixelImage cached = render(list);

  auto canvas = SoftwareCanvas::create({480, 854}, log);
  ASSERT_NE(canvas, nullptr);
  SDL_Renderer* r = canvas->renderer();
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  for (const DrawItem& item : list.items) {
    Mesh mesh;
    if (const auto* rr = std::get_if<RoundedRectDraw>(&item))
      addRoundedRect(mesh, rr->rect, rr->radius, toSdlColor(rr->color));
    if (const auto* ring = std::get_if<RingDraw>(&item))
      addRing(mesh, {ring->centreX, ring->centreY}, ring->outerRadius, ring->innerRadius, 1,
              toSdlColor(ring->color));
    std::vector<int> all = mesh.opaque;
    all.insert(all.end(), mesh.blended.begin(), mesh.blended.end());
    SDL_RenderGeometry(r, nullptr, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       all.data(), static_cast<int>(all.size()));
  }
  PixelImage meshed;
  meshed.width = 480;
  meshed.height = 854;
  meshed.rgba.resize(480u * 854u * 4u);
  ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, meshed.rgba.data(), 480 * 4),
            0);

  // Blending rounds a unit or two apart; corner pixels may fall either way.
  int differing = 0;
  for (std::size_t i = 0; i < cached.rgba.size(); i += 4) {
    int here = 0;
    for (std::size_t c = 0; c < 3; ++c)
      here = std::max(here, std::abs(int(cached.rgba[i + c]) - int(meshed.rgba[i + c])));
    if (here > 8) ++differing;
  }
  EXPECT_LT(differing, 400) << "of " << 480 * 854 << " pixels";
}

// A see-through shape right under an opaque one (a card's shadow) leaves out what the card
// paints over: the picture must be the one where nothing is left out.
TEST_F(RendererTest, AShadowUnderACardLooksAsIfDrawnWhole) {
  const Color shadow{0, 0, 0, 0.12f};
  const Color card{0.98f, 0.96f, 0.9f, 1};
  struct Case {
    const char* what;
    RoundedRectDraw under, over;
  };
  const Case cases[] = {
      {"a shadow a little lower",
       {{40, 104, 300, 200}, 16, shadow},
       {{40, 100, 300, 200}, 16, card}},
      {"a glow around a smaller card",
       {{30, 90, 320, 220}, 22, shadow},
       {{40, 100, 300, 200}, 12, card}},
      {"a card larger than its shadow",
       {{60, 120, 260, 160}, 8, shadow},
       {{40, 100, 300, 200}, 16, card}},
      {"a card over one side only",
       {{40, 100, 300, 200}, 16, shadow},
       {{250, 150, 300, 120}, 16, card}},
      {"a pill over a square shadow",
       {{40, 100, 300, 120}, 0, shadow},
       {{50, 110, 280, 100}, 50, card}},
      {"fractions of a pixel",
       {{40.3f, 100.6f, 300.2f, 200.7f}, 15.5f, shadow},
       {{40.7f, 96.1f, 299.5f, 200.2f}, 15.5f, card}},
      {"a see-through card is no cover",
       {{40, 104, 300, 200}, 16, shadow},
       {{40, 100, 300, 200}, 16, {0.98f, 0.96f, 0.9f, 0.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList adjacent = paper();
    adjacent.items.push_back(RoundedRectDraw{{0, 180, 480, 60}, 0, kBlue});  // under both
    adjacent.items.push_back(c.under);
    adjacent.items.push_back(c.over);
    // Anything between the two (here a shape that draws nothing) and all is drawn whole.
    DrawList apart = adjacent;
    apart.items.insert(apart.items.begin() + 2, RoundedRectDraw{{0, 0, 10, 10}, 0, {0, 0, 0, 0}});
    const PixelImage left = render(adjacent);
    const PixelImage whole = render(apart);
    ASSERT_EQ(left.rgba.size(), whole.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < whole.rgba.size(); ++i) differing += left.rgba[i] != whole.rgba[i];
    EXPECT_EQ(differing, 0);
  }
  EXPECT_TRUE(log.errors.empty());
}

// A frame that looks like the last one is shown from the kept layer: nothing is drawn again
// until the list changes.
TEST_F(RendererTest, AFrameLikeTheLastIsNotDrawnAgain) {
  auto canvas = SoftwareCanvas::create({480, 854}, log);
  ASSERT_NE(canvas, nullptr);
  SdlRenderer renderer(canvas->renderer(), log);
  DrawList list = paper();
  list.items.push_back(RoundedRectDraw{{100, 100, 50, 50}, 8, kRed});
  for (int i = 0; i < 3; ++i) renderer.draw(list);
  EXPECT_EQ(renderer.layerDraws(), 1);
  std::get<RoundedRectDraw>(list.items[0]).color = kBlue;
  renderer.draw(list);
  EXPECT_EQ(renderer.layerDraws(), 2);
  const auto pixels = renderer.readPixels();
  ASSERT_TRUE(pixels.has_value());
  EXPECT_EQ(pixels->at(125, 125), kBluePx);
  EXPECT_EQ(pixels->at(20, 20), kWhitePx);
}

// A frame that differs from the kept one in a few items is drawn again only where they
// were and are; what it shows must be exactly what drawing the whole frame shows.
TEST_F(RendererTest, AFrameDrawnOnlyWhereItChangedLooksLikeOneDrawnWhole) {
  DrawList base = paper();
  base.items.push_back(RoundedRectDraw{{40, 60, 400, 300}, 24, {0.9f, 0.85f, 0.8f, 1}});
  base.items.push_back(textBlock("Restore the words", {60, 100, 360, 40}, 28, kBlue));
  base.items.push_back(RingDraw{240, 500, 80, 60, 0.5f, kRed});
  base.items.push_back(RoundedRectDraw{{100, 700, 60, 60}, 10, {0, 0.5f, 0, 0.6f}});
  struct Case {
    const char* what;
    std::function<void(DrawList&)> change;
    bool drawnPartly = true;  // false: the change covers most of the frame
  };
  const Case cases[] = {
      {"a shape moved over text",
       [](DrawList& l) {
         std::get<RoundedRectDraw>(l.items[3]).rect = {80, 95, 60, 60};
       }},
      {"a text grown past its rect",
       [](DrawList& l) {
         auto& t = std::get<TextDraw>(l.items[1]);
         t.lines = {{{"Restore the words, one letter at a time, today", false}}};
         t.wrap = false;
       }},
      {"a ring filled further", [](DrawList& l) { std::get<RingDraw>(l.items[2]).fill = 0.9f; }},
      {"a half-clear shape's colour",
       [](DrawList& l) {
         std::get<RoundedRectDraw>(l.items[3]).color = {0.5f, 0, 0.5f, 0.3f};
       }},
      {"two changes far apart, drawn as two parts",
       [](DrawList& l) {
         std::get<RoundedRectDraw>(l.items[0]).radius = 4;
         std::get<RoundedRectDraw>(l.items[3]).rect = {300, 760, 40, 40};
       }},
      {"changes in many places",
       [](DrawList& l) {
         for (int i = 0; i < 12; ++i)
           l.items.push_back(RingDraw{40.0f + 35 * static_cast<float>(i),
                                      150.0f + 50 * static_cast<float>(i), 6, 0, 1, kBlue});
       }},
      {"a panel over most of the frame",
       [](DrawList& l) {
         std::get<RoundedRectDraw>(l.items[0]).rect = {0, 0, 480, 700};
       },
       false},
      {"a spark added on top",
       [](DrawList& l) {
         l.items.push_back(RingDraw{300, 120, 6, 0, 1, kRed});
       }},
      {"a shape put between others",
       [](DrawList& l) {
         l.items.insert(l.items.begin() + 2, RoundedRectDraw{{200, 90, 50, 30}, 6, kRed});
       }},
      {"a text taken away", [](DrawList& l) { l.items.erase(l.items.begin() + 1); }},
      {"the last shape gone and one changed before it",
       [](DrawList& l) {
         l.items.pop_back();
         std::get<RingDraw>(l.items[2]).fill = 0.2f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList changed = base;
    c.change(changed);
    auto canvas = SoftwareCanvas::create({480, 854}, log);
    ASSERT_NE(canvas, nullptr);
    SdlRenderer renderer(canvas->renderer(), log);
    renderer.draw(base);
    renderer.draw(changed);
    const auto partly = renderer.readPixels();
    const PixelImage whole = render(changed);
    ASSERT_TRUE(partly.has_value());
    ASSERT_EQ(partly->rgba.size(), whole.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < whole.rgba.size(); ++i)
      differing += partly->rgba[i] != whole.rgba[i];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(renderer.partialDraws(), c.drawnPartly ? 1 : 0);
  }
  EXPECT_TRUE(log.errors.empty());
}

// The renderer left to the machine: LQ_RENDERER decides when set, and a value that means
// nothing is said and left to the machine.
TEST(SdlWindow, LqRendererChoosesTheRendererAndANonsenseValueIsSaid) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  struct Case {
    const char* asked;
    bool sayso;
  };
  for (const Case c : {Case{"software", false}, Case{"sideways", true}}) {
    setenv("LQ_RENDERER", c.asked, 1);
    RecordingLog log;
    WindowOptions options;
    options.visibility = WindowVisibility::Hidden;
    auto window = SdlWindow::open(options, log);
    ASSERT_NE(window, nullptr) << c.asked;
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(window->renderer(), &info), 0);
    // The dummy driver has no accelerated renderer: every choice ends in software.
    EXPECT_STREQ(info.name, "software") << c.asked;
    EXPECT_EQ(log.errors.size(), c.sayso ? 1u : 0u) << c.asked;
    if (c.sayso) {
      EXPECT_NE(log.errors[0].find("LQ_RENDERER=sideways"), std::string::npos) << log.errors[0];
    }
  }
  unsetenv("LQ_RENDERER");
}

TEST(SdlWindow, DummyVideoDriverDrawsAndMapsPointer) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  RecordingLog log;
  WindowOptions options;
  options.renderer = RendererKind::Software;
  options.visibility = WindowVisibility::Hidden;
  auto window = SdlWindow::open(options, log);
  ASSERT_NE(window, nullptr) << (log.errors.empty() ? "" : log.errors[0]);
  {
    SdlRenderer renderer(window->renderer(), log);
    DrawList list;
    list.clearColor = kPaper;
    list.items.push_back(RoundedRectDraw{{200, 400, 80, 54}, 8, kRed});
    renderer.draw(list);
    const auto pixels = renderer.readPixels();
    renderer.present();
    ASSERT_TRUE(pixels);
    const PixelSize out = window->outputSize();
    ASSERT_GT(out.width, 0);
    const CanvasViewport view = fitCanvas(out);
    const Vec2 centre = view.toOutput({240, 427});
    EXPECT_EQ(pixels->at(static_cast<int>(centre.x), static_cast<int>(centre.y)), kRedPx);
    // The pointer over the rect's centre maps back to canvas (240, 427).
    const PixelSize points = window->windowSize();
    const CanvasPoint p = window->toCanvas(
        {centre.x * static_cast<float>(points.width) / static_cast<float>(out.width),
         centre.y * static_cast<float>(points.height) / static_cast<float>(out.height)});
    EXPECT_EQ(p.area, CanvasArea::Inside);
    EXPECT_NEAR(p.position.x, 240, 1);
    EXPECT_NEAR(p.position.y, 427, 1);
  }
  EXPECT_TRUE(log.errors.empty());
}

// A window's surface keeps the frame, so only what was drawn anew goes to the screen, and
// all of it when the window lost its contents.
TEST(SdlWindow, APresentSendsOnlyThePartDrawnAnew) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  RecordingLog log;
  WindowOptions options;
  options.renderer = RendererKind::Software;
  options.visibility = WindowVisibility::Hidden;
  options.fit = DisplayFit::Exact;
  auto window = SdlWindow::open(options, log);
  ASSERT_NE(window, nullptr);
  SdlRenderer renderer(window->renderer(), log);
  DrawList list;
  list.clearColor = kPaper;
  list.items.push_back(RoundedRectDraw{{40, 40, 100, 60}, 8, kRed});
  list.items.push_back(RoundedRectDraw{{200, 600, 40, 40}, 8, kBlue});
  const auto sent = [&](const DrawList& l) {
    renderer.draw(l);
    renderer.present();
    return renderer.lastPresentedParts();
  };
  const auto touches = [](const std::vector<SDL_Rect>& parts, const SDL_Rect& r) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const SDL_Rect& p) { return SDL_HasIntersection(&p, &r) == SDL_TRUE; });
  };
  EXPECT_FALSE(sent(list).has_value()) << "the first frame goes whole";
  std::get<RoundedRectDraw>(list.items[1]).rect = {204, 600, 40, 40};
  const auto parts = sent(list);
  ASSERT_TRUE(parts.has_value());
  // Where the blue square was and is, and not the red one far above.
  const SDL_Rect was{200, 600, 40, 40}, is{204, 600, 40, 40}, red{40, 40, 100, 60};
  EXPECT_TRUE(touches(*parts, was) && touches(*parts, is));
  EXPECT_FALSE(touches(*parts, red));
  // Both squares changed: two small parts, not the box spanning the window between them.
  std::get<RoundedRectDraw>(list.items[0]).color = kBlue;
  std::get<RoundedRectDraw>(list.items[1]).color = kRed;
  const auto two = sent(list);
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(two->size(), 2u);
  const SDL_Rect between{40, 200, 200, 300};
  EXPECT_TRUE(touches(*two, red) && touches(*two, is));
  EXPECT_FALSE(touches(*two, between));
  const auto again = sent(list);
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(again->empty()) << "the same frame sends nothing";
  std::get<RoundedRectDraw>(list.items[1]).rect = {208, 600, 40, 40};
  renderer.presentWholeNext();
  EXPECT_FALSE(sent(list).has_value()) << "an exposed window gets all of it";
  list.clearColor = kBlue;
  EXPECT_FALSE(sent(list).has_value()) << "a frame drawn whole goes whole";
  EXPECT_TRUE(log.errors.empty());
}

TEST(SdlWindow, ScreenshotWindowsKeepTheirExactSize) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  RecordingLog log;
  WindowOptions options;
  options.size = {960, 1708};  // larger than the dummy driver's display
  options.renderer = RendererKind::Software;
  options.fit = DisplayFit::Exact;
  auto window = SdlWindow::open(options, log);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowSize(), (PixelSize{960, 1708}));
  EXPECT_EQ(window->outputSize(), (PixelSize{960, 1708}));
}

}  // namespace
}  // namespace lq::sdl
