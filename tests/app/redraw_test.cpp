// What the desktop renderer draws frame by frame on the real screens: nothing while a
// screen stands still, and nothing more once an animation has finished.
#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "puzzle/keyboard_handler.h"

namespace lq::app::testing {
namespace {

class RedrawTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    canvas = sdl::SoftwareCanvas::create({480, 854}, log);
    ASSERT_NE(canvas, nullptr);
    renderer = std::make_unique<sdl::SdlRenderer>(canvas->renderer(), log);
  }
  // Frames drawn anew over `frames` frames of the game.
  long drawsOver(int frames) {
    const long before = renderer->layerDraws();
    for (int i = 0; i < frames; ++i) {
      game->step();
      renderer->draw(game->drawList());
      renderer->present();
    }
    return renderer->layerDraws() - before;
  }
  struct QuietLog : Log {
    void info(std::string_view) override {}
    void error(std::string_view line) override { ADD_FAILURE() << line; }
  } log;
  std::unique_ptr<sdl::SoftwareCanvas> canvas;
  std::unique_ptr<sdl::SdlRenderer> renderer;
};

TEST_F(RedrawTest, AnIdleScreenDrawsNothingAndAFinishedAnimationStopsDrawing) {
  openLevel("mind", 1);
  drawsOver(180);  // the screen's own entrance settles
  EXPECT_EQ(drawsOver(120), 0) << "an idle puzzle screen";

  // A key press: the key's animation and the letter's arrival redraw, then it all stands.
  puzzle::keyboardStop* field = emptyField();
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(game->tap(field->owner()));
  ASSERT_TRUE(game->tap(puzzle::names::keyName(field->owner().name()[1])));
  EXPECT_GT(drawsOver(5), 0) << "the press is seen";
  drawsOver(180);
  EXPECT_EQ(drawsOver(120), 0) << "after the press has settled";
}

}  // namespace
}  // namespace lq::app::testing
