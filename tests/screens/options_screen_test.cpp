#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/contrast.h"
#include "platform/reader.h"
#include "platform/text_label.h"
#include "platform/toggle.h"
#include "progress/pref_keys.h"
#include "screens/game_screens_fixture.h"
#include "screens/reader_mirror.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

class QuietReader : public ReaderOutput {
 public:
  void show(std::string_view, const std::vector<ReaderNode>& n) override { nodes = n; }
  void announce(std::string_view) override {}
  std::vector<ReaderNode> nodes;
};

class OptionsScreenTest : public GameScreensTest {
 protected:
  void SetUp() override {
    theme.setDarkSource([this] { return store.getInt(keys::kDarkMode, 0) == 1; });
  }
  std::string state(std::string_view row) {
    auto* l = game->find<TextLabel>(std::string(row) + "State");
    return l ? l->text : "(no state)";
  }
  bool knobOnShown(std::string_view row) {
    ScreenObject* on = game->find(std::string(row) + "On");
    return on && on->shownInHierarchy();
  }
};

struct SwitchCase {
  const char* row;
  std::string_view key;
};

// A tap anywhere on a row (here on its title, away from the track) flips the switch;
// the track, the knob and the word follow, and the store keeps it.
TEST_F(OptionsScreenTest, ATapOnARowFlipsItsSwitchAndStoresIt) {
  const SwitchCase cases[] = {{"KeepBoards", keys::kKeepBoards},
                              {"UndoEntries", keys::kUndoEntries},
                              {"KeyboardPlay", keys::kKeyboardPlay}};
  for (const SwitchCase& c : cases) {
    store.deleteAll();
    start(names::kOptions);
    EXPECT_EQ(state(c.row), "On") << c.row;
    EXPECT_TRUE(knobOnShown(c.row)) << c.row;
    ScreenObject* title = game->find(std::string(c.row) + "Title");
    ASSERT_NE(title, nullptr) << c.row;
    ASSERT_TRUE(game->tap(*title)) << c.row;
    game->step();
    EXPECT_EQ(store.getInt(c.key, 1), 0) << c.row;
    EXPECT_EQ(state(c.row), "Off") << c.row;
    EXPECT_FALSE(knobOnShown(c.row)) << c.row;
    ASSERT_TRUE(game->tap(*game->find(std::string(c.row) + "Track"))) << c.row;
    game->step();
    EXPECT_EQ(store.getInt(c.key, 0), 1) << c.row;
    EXPECT_EQ(state(c.row), "On") << c.row;
  }
}

TEST_F(OptionsScreenTest, TheScreenReaderRowShowsOnlyWhereAPageMirrorsTheScreen) {
  start(names::kOptions);
  EXPECT_EQ(game->find("ReaderMirrorSwitch"), nullptr) << "no mirror on this build";

  QuietReader reader;
  ReaderMirror::install(rt(), reader);
  rt().loadScreen(names::kOptions);
  game->step(3);
  ASSERT_NE(game->find<Toggle>("ReaderMirrorSwitch"), nullptr);
  // The reader names each switch by its row's title and says its state.
  std::vector<std::string> labels;
  for (const ReaderNode& n : reader.nodes) labels.push_back(n.label);
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Keep unfinished quotes, on"), labels.end())
      << ::testing::PrintToString(labels);
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Screen reader, on"), labels.end())
      << ::testing::PrintToString(labels);
}

TEST_F(OptionsScreenTest, EverySwitchReadsInBothPalettesOnAndOff) {
  for (const int dark : {0, 1}) {
    for (const int on : {0, 1}) {
      store.deleteAll();
      store.setInt(keys::kDarkMode, dark);
      store.setInt(keys::kKeepBoards, on);
      store.setInt(keys::kUndoEntries, on);
      store.setInt(keys::kKeyboardPlay, on);
      start(names::kOptions);
      game->step(30);
      std::vector<std::string> found;
      for (const auto& f : lowContrast(game->drawList())) found.push_back(f.describe());
      EXPECT_EQ(found, std::vector<std::string>{}) << "dark " << dark << ", on " << on;
    }
  }
}

}  // namespace
}  // namespace lq::screens
