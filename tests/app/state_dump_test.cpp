#include "app/state_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/child_process.h"
#include "app/game_fixture.h"

namespace lq::app {
namespace {

// Window points and canvas positions map back and forth on plain, high-DPI and letterboxed
// windows, so an outside tester clicks where the game's object is.
TEST(CanvasToWindowTest, IsTheInverseOfThePointerMapping) {
  struct Case {
    sdl::PixelSize window, output;
  };
  const std::vector<Case> cases = {
      {{480, 854}, {480, 854}},
      {{480, 854}, {960, 1708}},   // high DPI
      {{1000, 854}, {1000, 854}},  // wide: bars left and right
      {{400, 1000}, {800, 2000}},  // tall and high DPI: bars above and below
  };
  const std::vector<Vec2> points = {{0, 0}, {-200, 400}, {239, -426}, {17.5f, -3.25f}};
  for (const auto& c : cases) {
    for (const Vec2 p : points) {
      const Vec2 w = canvasToWindow(p, c.window, c.output);
      const auto back = sdl::windowToCanvas(w, c.window, c.output);
      EXPECT_EQ(back.area, sdl::CanvasArea::Inside);
      EXPECT_NEAR(back.position.x - kCanvasWidth / 2, p.x, 0.01f);
      EXPECT_NEAR(kCanvasHeight / 2 - back.position.y, p.y, 0.01f);
    }
  }
}

class StateDumpTest : public testing::GameTest {};

TEST_F(StateDumpTest, NamesTheScreenTheFocusButtonsAndFields) {
  openLevel("mind", 1);
  puzzle::keyboardStop* f = emptyField();
  ASSERT_TRUE(game->tap(f->owner()));
  const ToWindow identity = [](Vec2 c) { return c; };
  const auto state = nlohmann::json::parse(describeState(rt(), identity));
  EXPECT_EQ(state["screen"], "puzzle");
  EXPECT_EQ(state["focused"], f->owner().name());
  EXPECT_EQ(state["completed"], false);
  ASSERT_EQ(state["fields"].size(), board().liveFields().size());
  bool sawField = false;
  for (const auto& field : state["fields"]) {
    if (field["name"] != f->owner().name()) continue;
    sawField = true;
    EXPECT_EQ(field["text"], "");
    EXPECT_EQ(field["editable"], true);
    EXPECT_FLOAT_EQ(field["x"].get<float>(), f->owner().placement().centre.x);
  }
  EXPECT_TRUE(sawField);
  bool sawKey = false;
  for (const auto& b : state["buttons"]) sawKey = sawKey || b["name"] == "Key_A";
  EXPECT_TRUE(sawKey);

  // The file is replaced whole, with nothing left beside it.
  lq::testing::TempDir dir;
  StateDump dump(dir / "state.json", rt(), identity);
  dump.write();
  EXPECT_EQ(nlohmann::json::parse(lq::testing::readFile(dir / "state.json"))["screen"], "puzzle");
  EXPECT_FALSE(std::filesystem::exists(dir / "state.json.part"));
}

}  // namespace
}  // namespace lq::app
