#include <algorithm>
#include <optional>
#include <string>

#include "backends/sdl/font_locator.h"
#include "backends/sdl/once_log.h"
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

TEST_F(ReadingPageTest, TheWheelScrollsThePageToo) {
  ASSERT_TRUE(tapNamed("LargeText"));
  game->step();
  const float before = lastLine().first;
  game->wheel({0, 0}, {0, -3});
  EXPECT_FLOAT_EQ(lastLine().first, before - 3 * game->find<ScrollView>("Page")->wheelStep);
}

}  // namespace
}  // namespace lq::screens
