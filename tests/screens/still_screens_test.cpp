// A still screen lets the desktop loop sleep: once everything on it has come to rest,
// nothing on it asks for the next frame by itself.
#include <string>

#include "progress/pref_keys.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

class StillScreensTest : public GameScreensTest {
 protected:
  // The shown components that ask for the next frame, by object name.
  static std::string awake(const ScreenObject& o) {
    if (!o.shownInHierarchy()) return {};
    std::string out;
    for (const auto& c : o.components()) {
      if (c->enabled() && !c->resting()) out += o.name() + " ";
    }
    for (const auto& ch : o.ownedChildren()) out += awake(*ch);
    return out;
  }
};

TEST_F(StillScreensTest, ScreensAtRestAskForNoFrame) {
  struct Case {
    const char* what;
    std::string screen;
    bool played;
  };
  const Case cases[] = {
      {"the hub, first time", std::string(names::kHub), false},
      {"the hub, played", std::string(names::kHub), true},
      {"the archive", std::string(names::kArchive), true},
      {"the options", std::string(names::kOptions), false},
      {"the calendar", "dailyChapter", true},
      {"the statistics", "statistics", true},
      {"the dawn path", std::string(names::kDawnPath), true},
  };
  for (const Case& c : cases) {
    for (const int dark : {0, 1}) {
      store.deleteAll();
      store.setInt(keys::kDarkMode, dark);
      if (c.played) {
        store.setInt(keys::kGameStage, 1);
        store.setText(keys::kMindLock, "unlocked");
        store.setText(keys::kMindLevel, std::string(50, '1'));
        store.setText(keys::kBeginLock, "unlocked");
      }
      start(c.screen);
      game->stepSeconds(6);
      EXPECT_GT(rt().restFor(), 0.0f)
          << c.what << (dark ? " at night" : " by day") << ": " << awake(rt().world());
      game.reset();
    }
  }
}

}  // namespace
}  // namespace lq::screens
