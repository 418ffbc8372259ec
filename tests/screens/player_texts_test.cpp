// The texts a player reads on every screen are written cleanly: no space at either end of a
// line (bold spans included), no doubled space, no space before a slash, no two apostrophes
// standing in for quote marks, no hyphen stuck to the name after it.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <variant>

#include "progress/chapters.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

// What is wrong with one drawn line, if anything.
std::optional<std::string> lineFault(const std::vector<TextSpan>& spans) {
  std::string line;
  for (const TextSpan& s : spans) line += s.text;
  if (line.empty()) return std::nullopt;
  if (line.front() == ' ' || line.back() == ' ') return "a space at an end of the line";
  if (line.find("  ") != std::string::npos) return "a doubled space";
  if (line.find(" /") != std::string::npos) return "a space before a slash";
  if (line.find("''") != std::string::npos) return "two apostrophes for a quote mark";
  if (line.size() > 1 && line[0] == '-' && std::isalpha(static_cast<unsigned char>(line[1])))
    return "a hyphen stuck to the word after it";
  return std::nullopt;
}

void expectCleanTexts(headless::HeadlessGame& game, const std::string& where) {
  for (const DrawItem& item : game.drawList().items) {
    const auto* t = std::get_if<TextDraw>(&item);
    if (!t) continue;
    for (const auto& line : t->lines) {
      if (auto fault = lineFault(line)) {
        ADD_FAILURE() << where << ": \"" << t->plain() << "\" has " << *fault;
      }
    }
  }
}

class PlayerTexts : public GameScreensTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (!GetParam()) return;
    // Well played: chapters done and open, quotes bookmarked, the normal hub.
    store.setInt("gameStage", 1);
    for (const char* done : {"begin", "rise", "dawn", "mind"}) {
      const auto length = static_cast<std::size_t>(findChapter(done)->length);
      store.setText(std::string(done) + "level", std::string(length, '1'));
      store.setText(std::string(done) + "lock", "unlocked");
    }
    store.setText("dawnSaves", "110000000000000000");
    store.setText("mindSaves", std::string(50, '1'));
    store.setInt("appVersion", 104);  // so the start check keeps the bookmarks
  }
};

TEST_P(PlayerTexts, OnEveryScreen) {
  int screens = 0;
  for (const auto& name : gameScreens(shipped()).names()) {
    start(name);
    game->stepSeconds(2);  // counters and the level line are shown
    expectCleanTexts(*game, name);
    // A finished chapter's reader.
    if (ScreenObject* reread = game->find("ReadChapter"); reread && reread->shownInHierarchy()) {
      ASSERT_TRUE(game->tap(*reread));
      game->step();
      expectCleanTexts(*game, name + " read panel");
    }
    // Every page of the journey screen, every bookmark, the reader's next quotes.
    for (const char* next : {"NextPage", "NextRead"}) {
      for (int k = 0; k < 12 && game->find(next) && game->get(next).shownInHierarchy(); ++k) {
        if (!game->tap(next)) break;
        game->stepSeconds(0.6f);
        expectCleanTexts(*game, name + " after " + std::to_string(k + 1) + " x " + next);
      }
    }
    game.reset();
    ++screens;
  }
  EXPECT_GT(screens, 5);
}

INSTANTIATE_TEST_SUITE_P(Saves, PlayerTexts, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Played" : "Fresh"; });

}  // namespace
}  // namespace lq::screens
