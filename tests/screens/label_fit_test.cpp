// Every text the game's screens draw fits the rectangle it is drawn in, laid out with the
// window's fonts: no word broken between letters, no line wider, no block taller. Checked
// in both palettes, at the three letter sizes, from a fresh save and from a well-played one.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <variant>

#include "backends/text/text_fit.h"
#include "platform/text_fit_check.h"
#include "platform/tr.h"
#include "platform/utf8.h"
#include "platform/widgets.h"
#include "progress/chapters.h"
#include "puzzle/hint_controls.h"
#include "puzzle/level_record.h"
#include "screens/catalogued_texts.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "support/pseudo_locale.h"
#include "support/wheel_reveal.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

struct Save {
  const char* name;
  bool played;
};

struct Look {
  Save save;
  int dark;
  int sizeOfChar;
  lq::testing::TestLocale locale = lq::testing::TestLocale::English;
};

std::string lookName(const ::testing::TestParamInfo<Look>& info) {
  const auto locale = info.param.locale;
  return std::string(info.param.save.name) + (info.param.dark ? "Dark" : "Light") +
         std::to_string(info.param.sizeOfChar) +
         (locale == lq::testing::TestLocale::English ? "" : lq::testing::localeName(locale));
}

// Every text block of the last frame, at one and at two output pixels per canvas pixel.
void expectEveryTextFits(headless::HeadlessGame& game, const std::string& where) {
  for (const DrawItem& item : game.drawList().items) {
    const auto* t = std::get_if<TextDraw>(&item);
    // Board letters are cells of the letter-size table, one character each, not labels.
    if (!t || t->plain().empty() || (!t->wrap && utf8::length(t->plain()) == 1)) continue;
    for (float scale : {1.0f, 2.0f}) {
      const text::TextFit fit = text::fitText(*t, scale);
      EXPECT_TRUE(fit.fitsIn(t->rect))
          << where << ": \"" << t->plain() << "\" at " << t->size << " needs " << fit.width << " x "
          << fit.height << (fit.brokenWord ? ", a word broken," : "") << " in " << t->rect.width
          << " x " << t->rect.height << " (scale " << scale << ")";
    }
  }
}

// Opens the puzzle screen on one level, as its chapter's level list does.
void openLevel(headless::HeadlessGame& game, const content::Chapter& chapter, std::size_t i) {
  const content::Level& l = chapter.levels[i];
  auto& record = game.runtime().shared<puzzle::staticData>();
  record = {};
  record.theme = chapter.theme;
  record.quote = l.quote;
  record.author = l.author;
  record.level = static_cast<std::int32_t>(i + 1);
  record.redactNum = l.redactNum;
  record.Intro = l.intro;
  record.coinReward = record.reward = l.rewards;
  game.runtime().loadScreen(names::kPuzzle);
  game.step(3);  // built, fitted, and the counters drawn
}

class LabelFit : public GameScreensTest, public ::testing::WithParamInterface<Look> {
 protected:
  void SetUp() override {
    const Look& look = GetParam();
    locale_.emplace(look.locale);
    // As the game does: a text too long for its place is drawn smaller.
    setTextFitCheck(&text::fitsOnEveryScreen);
    store.setInt("darkMode", look.dark);
    store.setInt("sizeOfChar", look.sizeOfChar);
    if (look.save.played) {
      // Far enough for every reward to show "Collect" or "Collected", with a large balance
      // and every chapter but the last of the journey done.
      for (const char* done : {"begin", "rise", "dawn", "resolve", "spirit", "bonds", "signs"}) {
        const auto length = static_cast<std::size_t>(findChapter(done)->length);
        store.setText(std::string(done) + "level", std::string(length, '1'));
      }
      store.setText("mindlevel", std::string(49, '1') + "0");
      store.setText("levelOneReward", "collected");
      store.setText("levelFiveReward", "collected");
      store.setInt("coins", 1234567);
    }
  }

  void expectEveryTextFits(const std::string& where) {
    ++checkedFrames_;
    lq::screens::expectEveryTextFits(*game, where);
    // Every state these tests reach is also one where each text must be catalogued.
    if (GetParam().locale == lq::testing::TestLocale::Pseudo) {
      static const std::set<std::string> book = catalogued::bookWords(shipped());
      catalogued::expectEveryTextCatalogued(game->drawList(), book, where);
    }
  }

  void TearDown() override {
    GameScreensTest::TearDown();
    setTextFitCheck(nullptr);
  }

  int checkedFrames_ = 0;
  std::optional<lq::testing::LocaleScope> locale_;
};

TEST_P(LabelFit, OnEveryScreen) {
  for (const auto& name : gameScreens(shipped()).names()) {
    start(name);
    game->stepSeconds(2);  // counters and meters have risen, the level line is shown
    expectEveryTextFits(name);
    game.reset();
  }
  EXPECT_GT(checkedFrames_, 5);
}

TEST_P(LabelFit, OnTheChaptersPanels) {
  for (const content::Chapter& chapter : shipped().chapters) {
    const std::string screen = names::chapterScreen(chapter.theme);
    start(screen);
    game->step();
    auto sprite = [&](std::size_t level) {
      return game->find<Image>(names::levelButton(static_cast<int>(level)))->sprite;
    };
    // The read panel over every completed quote, then the transition to the next level.
    if (sprite(1) == sprite::kLevelDone) {
      // A completed chapter shows its completed face over the level list.
      ScreenObject* reread = game->find("ReadChapter");
      const bool complete = reread && reread->shownInHierarchy();
      if (complete) expectEveryTextFits(screen + " completed");
      if (!complete) {
        ASSERT_TRUE(lq::testing::revealLevel(*game, names::levelButton(1)));
      }
      ASSERT_TRUE(game->tap(complete ? *reread : game->get(names::levelButton(1))));
      ASSERT_TRUE(game->find(names::kReadPanel)->shownInHierarchy());
      for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
        game->step();
        expectEveryTextFits(screen + " read panel " + std::to_string(i + 1));
        if (!game->tap("NextRead")) break;
      }
      ASSERT_TRUE(game->tap(names::kClose));
    }
    for (std::size_t i = 1; i <= chapter.levels.size(); ++i) {
      if (sprite(i) != sprite::kLevelNext) continue;
      ASSERT_TRUE(lq::testing::revealLevel(*game, names::levelButton(static_cast<int>(i))));
      ASSERT_TRUE(game->tap(names::levelButton(static_cast<int>(i))));
      game->step(2);
      expectEveryTextFits(screen + " transition to level " + std::to_string(i));
      break;
    }
    game.reset();
  }
}

// The puzzle screen with its notices and its completed panel, for the level of each
// chapter with the longest quote and the one with the longest author line.
TEST_P(LabelFit, OnThePuzzleWithItsNoticesAndCompletedPanel) {
  start(names::kHub);
  for (const content::Chapter& chapter : shipped().chapters) {
    std::size_t longestQuote = 0;
    std::size_t longestAuthor = 0;
    for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
      if (chapter.levels[i].quote.size() > chapter.levels[longestQuote].quote.size()) {
        longestQuote = i;
      }
      if (chapter.levels[i].author.size() > chapter.levels[longestAuthor].author.size()) {
        longestAuthor = i;
      }
    }
    for (std::size_t i : {longestQuote, longestAuthor}) {
      const std::string where = chapter.theme + " " + std::to_string(i + 1);
      openLevel(*game, chapter, i);
      ASSERT_EQ(rt().currentScreen(), names::kPuzzle);
      expectEveryTextFits(where);
      for (const char* notice :
           {puzzle::names::kNotEnoughCoins, puzzle::names::kRevealHintAdvice}) {
        game->get(notice).setShown(true);
        game->step();
        expectEveryTextFits(where + " " + notice);
        game->get(notice).setShown(false);
      }
      solveByKeys();
      ASSERT_TRUE(game->find(pn::kCompletedPanel)->shownInHierarchy()) << where;
      expectEveryTextFits(where + " completed");
    }
  }
}

// Every quote and author of the game on the puzzle screen and its completed panel. Their
// blocks look the same in both palettes and at every letter size (the letters of the board
// are cells of their own), so one look checks them all.
TEST_F(GameScreensTest, EveryQuoteFitsThePuzzleAndItsCompletedPanel) {
  store.setInt("coins", 1234567);
  start(names::kHub);
  int levels = 0;
  for (const content::Chapter& chapter : shipped().chapters) {
    for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
      const std::string where = chapter.theme + " " + std::to_string(i + 1);
      openLevel(*game, chapter, i);
      ASSERT_EQ(rt().currentScreen(), names::kPuzzle);
      expectEveryTextFits(*game, where);
      solveByKeys();
      ASSERT_TRUE(game->find(pn::kCompletedPanel)->shownInHierarchy()) << where;
      expectEveryTextFits(*game, where + " completed");
      ++levels;
    }
  }
  EXPECT_GT(levels, 100);
}

// The reading faces draw the quotes of the board, the completed panel and the readers;
// each of those blocks fits in each face, from the chapters' read panels to the bookmarks
// and the reading page.
class ReadingFaceFit : public GameScreensTest, public ::testing::WithParamInterface<FontFace> {
 protected:
  void SetUp() override {
    store.setInt("readingFont", static_cast<int>(GetParam()));
    store.setInt("coins", 1234567);
    for (const content::Chapter& c : shipped().chapters) {
      store.setText(c.theme + "level", std::string(c.levels.size(), '1'));
      store.setText(c.theme + "Saves", std::string(c.levels.size(), '1'));
    }
  }
  // Every quote block of the frame is drawn in the chosen face, and fits.
  void expectQuotesFit(const std::string& where) {
    bool seen = false;
    for (const DrawItem& item : game->drawList().items) {
      const auto* t = std::get_if<TextDraw>(&item);
      if (t && t->face == GetParam() && !t->plain().empty()) seen = true;
    }
    EXPECT_TRUE(seen) << where << ": nothing drawn in the reading face";
    expectEveryTextFits(*game, where);
  }
};

TEST_P(ReadingFaceFit, EveryQuoteOnTheReadPanelsAndTheCompletedPanel) {
  for (const content::Chapter& chapter : shipped().chapters) {
    const std::string screen = names::chapterScreen(chapter.theme);
    start(screen);
    game->step();
    ScreenObject* reread = game->find("ReadChapter");
    if (!reread || !reread->shownInHierarchy()) continue;
    ASSERT_TRUE(game->tap(*reread)) << screen;
    for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
      game->step();
      expectQuotesFit(screen + " read panel " + std::to_string(i + 1));
      if (!game->tap("NextRead")) break;
    }
    game.reset();
  }
  start(names::kHub);
  for (const content::Chapter& chapter : shipped().chapters) {
    for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
      const std::string where = chapter.theme + " " + std::to_string(i + 1);
      openLevel(*game, chapter, i);
      expectQuotesFit(where);
      solveByKeys();
      ASSERT_TRUE(game->find(pn::kCompletedPanel)->shownInHierarchy()) << where;
      expectEveryTextFits(*game, where + " completed");
    }
  }
}

TEST_P(ReadingFaceFit, EveryQuoteInTheArchiveReaders) {
  for (const content::Chapter& chapter : shipped().chapters) {
    start(names::archiveScreen(chapter.theme));
    for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
      game->step();
      expectQuotesFit(chapter.theme + " archive " + std::to_string(i + 1));
      if (!game->tap("NextQuote")) break;
    }
    game.reset();
  }
}

TEST_P(ReadingFaceFit, TheBookmarksAndTheReadingPage) {
  start(names::kBookmarks);
  for (int i = 0; i < 400; ++i) {
    game->step();
    expectQuotesFit("bookmark " + std::to_string(i + 1));
    if (!game->tap("NextRead")) break;
  }
  game.reset();
  start(names::kReading);
  for (const char* size : {"SmallText", "MediumText", "LargeText"}) {
    ASSERT_TRUE(game->tap(size));
    game->step(2);
    expectQuotesFit(std::string("reading, ") + size);
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, ReadingFaceFit,
                         ::testing::Values(FontFace::Serif, FontFace::Dyslexic),
                         [](const ::testing::TestParamInfo<FontFace>& info) {
                           return info.param == FontFace::Serif ? std::string("Serif")
                                                                : std::string("Dyslexic");
                         });

TEST_P(LabelFit, OnTheGuidancePopUpsAndTheHubPrompts) {
  store.setInt("RateUsLoginCount", 7);
  store.setFloat("generalPops", 1.1f);
  start(names::kHub);
  ASSERT_TRUE(game->find(names::kRatePanel)->shownInHierarchy());
  expectEveryTextFits("hub, rating panel");
  game->find(names::kRatePanel)->setShown(false);
  ASSERT_TRUE(game->find(names::kDawnFinishedPanel)->shownInHierarchy());
  game->step();
  expectEveryTextFits("hub, dawn finished");
  for (float stage : {0.1f, 0.2f}) {
    store.setFloat("generalPops", stage);
    openLevel(*game, shipped().chapters.front(), 0);
    expectEveryTextFits("hint pop-up at " + std::to_string(stage));
  }
}

// The short notices that say a bookmark was kept or removed stand on one line of their
// pill: wrapped, their two lines fill the pill to its edges.
TEST_P(LabelFit, TheBookmarkNoticesStandOnOneLine) {
  auto linesOf = [&](const std::string& text) {
    for (const DrawItem& item : game->drawList().items) {
      const auto* t = std::get_if<TextDraw>(&item);
      if (t && t->plain() == text) return text::fitText(*t).lines;
    }
    ADD_FAILURE() << "\"" << text << "\" is not drawn";
    return 0;
  };
  store.setText("dawnlevel", std::string(18, '1'));
  start(names::chapterScreen("dawn"));
  game->step();
  ASSERT_TRUE(game->tap("ReadChapter"));
  ASSERT_TRUE(game->tap("Save"));
  game->step();
  EXPECT_EQ(linesOf(tr("Saved to your bookmarks")), 1);
  game.reset();
  start(names::kBookmarks);
  game->step();
  ASSERT_TRUE(game->tap("RemoveBookmark"));
  game->step();
  EXPECT_EQ(linesOf(tr("Removed from your bookmarks")), 1);
}

TEST_P(LabelFit, OnTheReadingPageAtEachTextSize) {
  start(names::kReading);
  for (const char* size : {"SmallText", "MediumText", "LargeText"}) {
    ASSERT_TRUE(game->tap(size));
    game->step(2);
    expectEveryTextFits(std::string("reading, ") + size);
  }
}

constexpr Save kFresh{"fresh", false};
constexpr Save kPlayed{"played", true};

// Both saves, both palettes and every letter size, in English, in Spanish and in the
// pseudo-language whose texts run 40 % longer.
std::vector<Look> everyLook() {
  std::vector<Look> out;
  for (const auto locale : {lq::testing::TestLocale::English, lq::testing::TestLocale::Spanish,
                            lq::testing::TestLocale::Pseudo})
    for (const Save save : {kFresh, kPlayed})
      for (const int dark : {0, 1})
        for (const int size : {16, 22, 30}) out.push_back(Look{save, dark, size, locale});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Looks, LabelFit, ::testing::ValuesIn(everyLook()), lookName);

}  // namespace
}  // namespace lq::screens
