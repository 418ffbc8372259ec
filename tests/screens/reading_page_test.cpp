#include <algorithm>
#include <optional>
#include <string>

#include "backends/sdl/font_locator.h"
#include "backends/sdl/once_log.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sdl/text_renderer.h"
#include "platform/scroll_view.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

// The reading page laid out with the fonts the window draws with, so "shown" means what a
// player sees, not what the game's own estimate expects.
class ReadingPageTest : public GameScreensTest {
 protected:
  void SetUp() override {
    fonts = sdl::locateFonts();
    ASSERT_TRUE(fonts) << "the game's fonts are not installed";
    renderer.emplace(nullptr, fonts, onceLog);
    start(names::kReading);
  }
  const TextDraw& pageText() {
    const std::string last = "from henceforth and for ever.";
    for (const auto& item : game->drawList().items) {
      if (const auto* t = std::get_if<TextDraw>(&item);
          t && t->plain().find(last) != std::string::npos)
        return *t;
    }
    ADD_FAILURE() << "no page text drawn";
    static const TextDraw none;
    return none;
  }
  // Where the page's last line sits on the canvas, top and bottom, in pixels.
  std::pair<float, float> lastLine() {
    const TextDraw& t = pageText();
    const int px = static_cast<int>(std::lround(t.size));
    const auto runs = renderer->layout(t, t.rect, px);
    EXPECT_FALSE(runs.empty());
    if (runs.empty()) return {0, 0};
    const float top = runs.back().y;
    const float skip = runs.size() > 1 ? top - runs[runs.size() - 2].y : static_cast<float>(px);
    return {top, top + skip};
  }
  void dragToTheEnd() {
    for (int i = 0; i < 12; ++i) game->drag({0, -250}, {0, 250}, 4);
  }

  headless::RecordingLog fontLog;
  sdl::OnceLog onceLog{fontLog};
  std::optional<sdl::FontFiles> fonts;
  std::optional<sdl::TextRenderer> renderer;
};

TEST_F(ReadingPageTest, DraggedToTheEndEverySizeShowsTheLastLineBetweenTheBands) {
  // The page's window: under the title band, over the size buttons' band (pixels).
  const float windowTop = kCanvasHeight / 2 - 343;
  const float windowBottom = kCanvasHeight / 2 + 343;
  struct Case {
    const char* button;
    float font;
    float contentHeight;  // on this 480-wide canvas
  };
  for (const Case& c : {Case{nullptr, 24, 700}, Case{"SmallText", 24, 500},
                        Case{"MediumText", 32, 700}, Case{"LargeText", 40, 1500}}) {
    if (c.button) {
      ASSERT_TRUE(tapNamed(c.button));
    }
    game->step();
    const std::string what = c.button ? c.button : "as opened";
    EXPECT_EQ(game->find<TextLabel>("PageText")->fontSize, c.font) << what;
    EXPECT_EQ(game->get("Content").rect.height, c.contentHeight) << what;
    dragToTheEnd();
    const auto [top, bottom] = lastLine();
    EXPECT_GE(top, windowTop) << what;
    EXPECT_LE(bottom, windowBottom) << what;
    // Back to the top for the next size.
    for (int i = 0; i < 12; ++i) game->drag({0, 250}, {0, -250}, 4);
    EXPECT_EQ(game->find<ScrollView>("Page")->offset(), 0) << what;
  }
}

// Drawn as the window draws it, at every text size and all along the page: the strips
// between the bands' controls and the canvas's edges (above the title, below the size
// buttons) show the band alone, never a line of the page scrolled under it.
TEST_F(ReadingPageTest, NoTextShowsAroundTheBandsWhileThePageScrolls) {
  const auto paint = [&](const DrawList& list) {
    auto canvas = sdl::SoftwareCanvas::create({480, 854}, fontLog);
    EXPECT_NE(canvas, nullptr);
    if (!canvas) return sdl::PixelImage{};
    sdl::SdlRenderer painter(canvas->renderer(), fontLog, fonts);
    painter.draw(list);
    return painter.readPixels().value_or(sdl::PixelImage{});
  };
  // The band's colour, and the frame's own ground where no shape reaches.
  DrawList ground;
  ground.clearColor = game->drawList().clearColor;
  const sdl::Rgba clear = paint(ground).at(0, 0);
  const auto stray = [&](const sdl::PixelImage& image) {
    const sdl::Rgba band = image.at(2, static_cast<int>(kCanvasHeight) - 4);
    int count = 0;
    const auto look = [&](int top, int bottom) {
      for (int y = top; y < bottom; ++y)
        for (int x = 10; x < image.width - 10; ++x)
          if (!(image.at(x, y) == band) && !(image.at(x, y) == clear)) ++count;
    };
    look(0, 12);                                 // above the title and its buttons
    look(840, static_cast<int>(kCanvasHeight));  // below the size buttons
    return count;
  };
  for (const char* size : {"SmallText", "MediumText", "LargeText"}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(tapNamed(size));
    for (int i = 0; i < 14; ++i) {
      game->drag({0, -150}, {0, 150}, 3);
      const sdl::PixelImage pixels = paint(game->drawList());
      ASSERT_EQ(pixels.width, 480);
      ASSERT_EQ(stray(pixels), 0) << "after " << i + 1 << " drags";
    }
    for (int i = 0; i < 14; ++i) game->drag({0, 250}, {0, -250}, 4);
  }
}

TEST_F(ReadingPageTest, TheWheelScrollsThePageToo) {
  ASSERT_TRUE(tapNamed("LargeText"));
  game->step();
  const float before = lastLine().first;
  game->wheel({0, 0}, {0, -3});
  EXPECT_FLOAT_EQ(lastLine().first, before - 3 * game->find<ScrollView>("Page")->wheelStep);
}

}  // namespace
}  // namespace lq::screens
