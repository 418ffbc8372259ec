#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "puzzle/field_name.h"
#include "puzzle/hand_tools.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

using PlayModesTest = GameScreensTest;

TEST_F(PlayModesTest, TheHandBoardIsPlayedFromTheHubAndLeadsBack) {
  start(names::kHub);
  ASSERT_TRUE(tapNamed("HandBoardButton"));
  waitForScreen(names::kHandBoard);
  auto* check = game->find("HandRows")->getComponent<puzzle::comparison>();
  ASSERT_NE(check, nullptr);
  // One tap and one key for each letter: its linked place fills too.
  for (TextField* f : check->theInputs) {
    if (!f->text().empty()) continue;
    ASSERT_TRUE(game->tap(f->owner())) << f->owner().name();
    const char32_t letter = puzzle::correctCharacter(f->owner().name());
    ASSERT_TRUE(tapNamed(pn::keyName(static_cast<char>(letter))));
  }
  game->step();
  ASSERT_TRUE(game->get("HandDone").shownInHierarchy());
  ASSERT_TRUE(tapNamed(names::kReturn));
  waitForScreen(names::kHub);
}

}  // namespace
}  // namespace lq::screens
