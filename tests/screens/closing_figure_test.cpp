// The solved quote's letters gathering on the completed panel, on the game's puzzle screen:
// where they end, that every step of the animation ends, and that none outlives its screen.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "platform/text_field.h"
#include "progress/pref_keys.h"
#include "progress/success_setting.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

class ClosingFigureTest : public GameScreensTest {
 protected:
  void play(const std::string& quote, int storedSize) {
    start(names::kHub);
    if (storedSize) store.setInt(keys::kSizeOfChar, storedSize);
    openQuote(quote, 99, "Psalm 46:10");
    solveByKeys();
  }
  progress::successSetting& figure() {
    return *game->find<progress::successSetting>(names::kClosingFigure);
  }
  // Frames until the figure is still; false when it is still moving after a minute.
  bool settle() {
    for (int i = 0; i < 60 * 60; ++i) {
      if (!figure().animating()) return true;
      game->step();
    }
    return false;
  }
  // The figure read back: letters joined, a space wherever letters stand 40 apart or a
  // new row begins (a row ending in a hyphen mark continues its word).
  std::string readBack() {
    std::string text;
    for (std::size_t k = 0; k < figure().holders.size(); ++k) {
      const auto row = figure().rowLetters(k);
      if (!text.empty() && text.back() != '-') text += ' ';
      if (!text.empty() && text.back() == '-') text.pop_back();
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0 && row[i]->rect.x - row[i - 1]->rect.x > 30) text += ' ';
        text += row[i]->getComponent<TextField>()->text();
      }
    }
    return text;
  }
};

std::string upperWords(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

const std::string& longestShipped() {
  static const std::string q = [] {
    std::string best;
    for (const auto& c : shipped().chapters)
      for (const auto& l : c.levels)
        if (l.quote.size() > best.size()) best = l.quote;
    return best;
  }();
  return q;
}

TEST_F(ClosingFigureTest, LettersEndPackedInStackedRowsForEveryKindOfQuote) {
  const struct {
    const char* what;
    std::string quote;
    int storedSize;
  } cases[] = {
      {"one word at size 30", "Selah", 30},
      {"one line at size 16", "Be still, and know", 16},
      {"many rows",
       "Trust in the LORD with all thine heart; and lean not unto thine own understanding.", 22},
      {"the longest shipped quote, laid out smaller than stored", longestShipped(), 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    play(c.quote, c.storedSize);
    ASSERT_TRUE(game->find(pn::kCompletedPanel)->shownInHierarchy());
    ASSERT_TRUE(settle());
    auto& f = figure();
    ASSERT_FALSE(f.holders.empty());
    EXPECT_EQ(readBack(), upperWords(c.quote));
    for (std::size_t k = 0; k < f.holders.size(); ++k) {
      EXPECT_FLOAT_EQ(f.holders[k]->rect.y, 250 - 30 * static_cast<float>(k)) << "row " << k;
      const auto row = f.rowLetters(k);
      ASSERT_FALSE(row.empty());
      const ScreenObject& middle = *row[row.size() / 2];
      EXPECT_FLOAT_EQ(middle.rect.x, middle.name() == "space" ? 40 : 0) << "row " << k;
      for (std::size_t i = 1; i < row.size(); ++i) {
        const float gap = row[i]->rect.x - row[i - 1]->rect.x;
        EXPECT_TRUE(gap == 20 || gap == 40) << "row " << k << " letter " << i << " gap " << gap;
      }
      for (const ScreenObject* o : row) {
        EXPECT_FLOAT_EQ(o->getComponent<TextField>()->fontSize, 22);
        EXPECT_FALSE(o->getComponent<TextField>()->editable());
      }
    }
    // The capsule's first child, the field template, stays where it was and hidden.
    const ScreenObject& capsule = *game->find(pn::kQuote);
    EXPECT_EQ(capsule.children().front()->name(), pn::kTemplate);
    EXPECT_FALSE(capsule.children().front()->shownSelf());
    EXPECT_EQ(game->log().count("finished"), 1u);
  }
}

TEST_F(ClosingFigureTest, WithNoSizeStoredEveryLetterAfterARowsFirstStartsAWord) {
  // No stored size gives the figure no pitch to tell words apart by.
  play("Be still, and know that I am God", 0);
  ASSERT_TRUE(settle());
  auto& f = figure();
  ASSERT_FALSE(f.holders.empty());
  for (std::size_t k = 0; k < f.holders.size(); ++k) {
    const auto row = f.rowLetters(k);
    for (std::size_t i = row.size() / 2 + 1; i < row.size(); ++i)
      EXPECT_FLOAT_EQ(row[i]->rect.x - row[i - 1]->rect.x, 40) << "row " << k << " letter " << i;
  }
  EXPECT_EQ(game->log().count("finished"), 1u);
}

TEST_F(ClosingFigureTest, NothingMovesBeforeTheSolveAndNothingRunsAfterTheScreenGoes) {
  start(names::kHub);
  openQuote("Trust in the LORD with all thine heart", 99);
  EXPECT_FALSE(figure().animating());
  EXPECT_TRUE(figure().holders.empty());
  solveByKeys();
  game->step(30);
  ASSERT_TRUE(figure().animating());
  const std::size_t linesBefore = game->log().lines().size();
  rt().loadScreen(names::kHub);
  game->step(600);
  for (std::size_t i = linesBefore; i < game->log().lines().size(); ++i) {
    EXPECT_NE(game->log().lines()[i].text, "finished");
  }
  EXPECT_EQ(rt().currentScreen(), names::kHub);
}

}  // namespace
}  // namespace lq::screens
