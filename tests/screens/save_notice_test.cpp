// The notice a player sees while progress cannot be saved, on the game's own screens.
#include <string>
#include <vector>

#include "backends/text/text_fit.h"
#include "platform/contrast.h"
#include "progress/pref_keys.h"
#include "screens/game_screens_fixture.h"
#include "screens/save_notice.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

// A store whose saving the test decides.
class TroubledPrefs : public MemoryPrefs {
 public:
  SaveHealth health = SaveHealth::Saving;
  SaveHealth saveHealth() const override { return health; }
};

class SaveNoticeTest : public GameScreensTest {
 protected:
  void SetUp() override {
    theme.setDarkSource([this] { return prefs.getInt(keys::kDarkMode, 0) == 1; });
  }
  // The shown texts of the last frame.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const DrawItem& item : game->drawList().items) {
      if (const auto* t = std::get_if<TextDraw>(&item)) out.push_back(t->plain());
    }
    return out;
  }
  bool shows(std::string_view text) {
    for (const std::string& t : texts()) {
      if (t == text) return true;
    }
    return false;
  }
  TroubledPrefs prefs;
};

TEST_F(SaveNoticeTest, ShowsOnEveryScreenWhileSavingFailsAndGoesOnceItSavesAgain) {
  struct Case {
    std::string screen;
    int dark;
  };
  const std::vector<Case> cases = {
      {std::string(names::kHub), 0},     {std::string(names::kHub), 1},
      {names::chapterScreen("mind"), 0}, {names::chapterScreen("mind"), 1},
      {std::string(names::kJourney), 0}, {std::string(names::kAbout), 1},
  };
  for (const Case& c : cases) {
    const std::string where = c.screen + (c.dark ? " at night" : " by day");
    prefs.deleteAll();
    prefs.setInt(keys::kDarkMode, c.dark);
    prefs.setInt(keys::kGameStage, 1);
    prefs.health = SaveHealth::Saving;
    start(c.screen, &prefs);
    game->step(5);
    EXPECT_FALSE(shows(kDiskFullNotice)) << where;

    for (const SaveHealth trouble : {SaveHealth::DiskFull, SaveHealth::CannotSave}) {
      prefs.health = trouble;
      game->step(2);
      const std::string_view words = saveNoticeText(trouble);
      EXPECT_TRUE(shows(words)) << where << ": " << words;
      std::vector<std::string> faint;
      for (const auto& f : lowContrast(game->drawList())) {
        // Only the notice's own words: a screen still fading in is not this test's.
        if (f.describe().find(words) != std::string::npos) faint.push_back(f.describe());
      }
      EXPECT_EQ(faint, std::vector<std::string>{}) << where;
      for (const DrawItem& item : game->drawList().items) {
        const auto* t = std::get_if<TextDraw>(&item);
        if (t && t->plain() == words) {
          EXPECT_TRUE(text::fitText(*t).fitsIn(t->rect)) << where << ": " << words;
        }
      }
    }
    prefs.health = SaveHealth::Saving;
    game->step(2);
    EXPECT_FALSE(shows(kDiskFullNotice)) << where;
    EXPECT_FALSE(shows(kCannotSaveNotice)) << where;
  }
}

// The puzzle's night switch recolours the screen under the notice; the notice still reads.
TEST_F(SaveNoticeTest, ReadsAfterTheNightSwitch) {
  for (const int dark : {0, 1}) {
    prefs.deleteAll();
    prefs.setInt(keys::kDarkMode, dark);
    prefs.health = SaveHealth::DiskFull;
    start(names::kHub, &prefs);
    openQuote("PRAY WITHOUT CEASING", 3);
    for (const char* when : {"after one switch", "after two switches"}) {
      ASSERT_TRUE(tapNamed(names::kDarkToggle));
      game->step(10);
      ASSERT_TRUE(shows(kDiskFullNotice)) << dark << " " << when;
      for (const auto& f : lowContrast(game->drawList())) {
        EXPECT_EQ(f.describe().find(kDiskFullNotice), std::string::npos)
            << f.describe() << " (opened " << (dark ? "at night, " : "by day, ") << when << ")";
      }
    }
  }
}

// The notice lies over the top of the screen but takes no taps: the controls under it
// still work, so the player plays on.
TEST_F(SaveNoticeTest, TakesNoTapsFromTheControlsUnderIt) {
  prefs.health = SaveHealth::DiskFull;
  start(names::chapterScreen("mind"), &prefs);
  game->step(5);
  ASSERT_TRUE(shows(kDiskFullNotice));
  ScreenObject* back = game->find(names::kBack);
  ScreenObject* notice = game->find(SaveNotice::kBannerName);
  ASSERT_TRUE(back && notice);
  // A press where the notice lies over the back button's top edge.
  auto bottomTop = [](const ScreenObject& o) {
    const auto at = o.placement();
    const float half = o.rect.height * at.scale / 2;
    return std::pair{at.centre.y - half, at.centre.y + half};
  };
  const float low = std::max(bottomTop(*back).first, bottomTop(*notice).first);
  const float high = std::min(bottomTop(*back).second, bottomTop(*notice).second);
  ASSERT_LT(low, high) << "the notice no longer lies over the back button";
  const Vec2 press{back->placement().centre.x, (low + high) / 2};
  rt().pointerDown(press);
  rt().pointerUp(press);
  game->step(120);
  EXPECT_NE(rt().currentScreen(), names::chapterScreen("mind"));
}

}  // namespace
}  // namespace lq::screens
