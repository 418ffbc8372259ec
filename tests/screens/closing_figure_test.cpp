// The solved quote's letters gathering on the completed panel, on the game's puzzle screen:
// where they end, that every step of the animation ends, and that none outlives its screen.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "platform/draw_builder.h"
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
  // What is wrong with the figure as drawn: letters on each other, or (once settled)
  // outside the card.
  std::string figureFaults(bool settled = true) {
    struct Box {
      float left, bottom, right, top;
    };
    const auto boxOf = [](const ScreenObject& o, float w, float h) {
      const ScreenObject::Placement p = o.placement();
      const float hw = w * p.scale / 2, hh = h * p.scale / 2;
      return Box{p.centre.x - hw, p.centre.y - hh, p.centre.x + hw, p.centre.y + hh};
    };
    std::vector<Box> letters;
    for (std::size_t k = 0; k < figure().holders.size(); ++k) {
      for (const ScreenObject* o : figure().rowLetters(k)) {
        // A capital's ink, as a share of the font size (the two widest ones run over).
        const float size = o->getComponent<TextField>()->fontSize;
        letters.push_back(boxOf(*o, size * 0.72f, size * 0.73f));
      }
    }
    std::string faults;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      for (std::size_t j = i + 1; j < letters.size(); ++j) {
        const Box& a = letters[i];
        const Box& b = letters[j];
        if (a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top) {
          return "letters " + std::to_string(i) + " and " + std::to_string(j) + " overlap; ";
        }
      }
    }
    if (settled) {
      const ScreenObject& cardObject = game->get("CompletedCard");
      const Box card = boxOf(cardObject, cardObject.rect.width, cardObject.rect.height);
      for (const Box& l : letters) {
        if (l.left < card.left || l.right > card.right || l.bottom < card.bottom ||
            l.top > card.top) {
          faults += "a letter outside the card; ";
          break;
        }
      }
    }
    return faults;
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
      // Centred: the row's first and last letters equally far from the middle.
      EXPECT_NEAR(row.front()->rect.x + row.back()->rect.x, 0, 1e-3) << "row " << k;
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

// Every shipped quote, with no size stored (a player who never pressed a size button) and
// with the largest size stored, where long quotes are laid out smaller: the settled figure reads
// back as the quote's words in order, its letters overlap nowhere and stand inside the card, and it
// is still within 1.5 s.
TEST_F(ClosingFigureTest, EveryShippedQuoteSettlesIntoItsWordsWithAndWithoutAStoredSize) {
  ASSERT_GT(shipped().levelCount(), 0u);
  start(names::kHub);
  game->frameTime = 0.1f;  // the motion follows time, not frames: coarse frames suffice
  int failures = 0;
  for (int stored : {0, 30}) {
    for (const content::Chapter& chapter : shipped().chapters) {
      for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
        const std::string& quote = chapter.levels[i].quote;
        store = MemoryPrefs{};
        if (stored) store.setInt(keys::kSizeOfChar, stored);
        openQuote(quote, 1);
        solveByKeys();
        std::string faults;
        if (!game->find(pn::kCompletedPanel)->shownInHierarchy()) faults += "not solved; ";
        game->stepSeconds(1.5f);
        if (figure().animating()) faults += "still moving after 1.5 s; ";
        if (readBack() != upperWords(quote)) faults += "reads \"" + readBack() + "\"; ";
        faults += figureFaults();
        if (faults.empty()) continue;
        if (++failures <= 10)
          ADD_FAILURE() << chapter.theme << " " << i + 1 << " with size " << stored
                        << " stored: " << faults;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// On their way the letters slide and the rows move together: at no frame do two letters
// of the figure lie on each other.
TEST_F(ClosingFigureTest, NoLettersLieOnEachOtherOnTheWay) {
  const struct {
    const char* what;
    std::string quote;
    int storedSize;
  } cases[] = {
      {"the longest shipped quote, no size stored", longestShipped(), 0},
      {"the longest shipped quote at 30", longestShipped(), 30},
      {"a short quote growing from 16", "In the beginning God created the heaven and the earth.",
       16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    play(c.quote, c.storedSize);
    ASSERT_TRUE(game->find(pn::kCompletedPanel)->shownInHierarchy());
    int frames = 0;
    for (; frames < 600 && figure().animating(); ++frames) {
      game->step();
      const std::string faults = figureFaults(false);
      ASSERT_EQ(faults, "") << "frame " << frames;
    }
    EXPECT_FALSE(figure().animating());
  }
}

// The celebration on the completed panel: its sparks stay on the card, so they read as part
// of it rather than as a smudge over the dimmed controls above.
TEST_F(ClosingFigureTest, TheCelebrationsSparksStayOnTheCard) {
  play("Be still, and know that I am God", 22);
  const ScreenObject& card = game->get("CompletedCard");
  const ScreenObject::Placement at = card.placement();
  const float left = kCanvasWidth / 2 + at.centre.x - card.rect.width * at.scale / 2;
  const float top = kCanvasHeight / 2 - at.centre.y - card.rect.height * at.scale / 2;
  const float right = left + card.rect.width * at.scale;
  const float bottom = top + card.rect.height * at.scale;
  std::size_t sparks = 0;
  for (int frame = 0; frame < 180; ++frame) {
    game->step();
    DrawList list;
    buildDrawList(game->get(pn::kCompletedPanel), theme, list);
    for (const DrawItem& item : list.items) {
      const auto* dot = std::get_if<RingDraw>(&item);
      if (!dot || dot->innerRadius != 0) continue;
      ++sparks;
      const float r = dot->outerRadius;
      ASSERT_TRUE(dot->centreX - r >= left && dot->centreX + r <= right &&
                  dot->centreY - r >= top && dot->centreY + r <= bottom)
          << "a spark at " << dot->centreX << "," << dot->centreY << " off the card, frame "
          << frame;
    }
  }
  EXPECT_GT(sparks, 0u);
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
