// A Spanish chapter played through on the real screens, headless: the book switched in
// from the English one, every level solved with the on-screen keys (Ñ and the accented
// vowels among them), its progress kept under the Spanish keys and the English untouched.
#include <gtest/gtest.h>

#include "app/autoplay.h"
#include "app/game_fixture.h"
#include "app/language_books.h"
#include "content/book.h"
#include "progress/chapters.h"
#include "progress/language_prefs.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::app {
namespace {

namespace names = screens::names;

// The small Spanish book of the tests: the shipped chapters, with begin's levels from the
// fixture (tests run in the source tree).
content::Content spanishBook() {
  const std::string_view begin[] = {"begin"};
  auto loaded = content::loadContentFolder("tests/fixtures/es", begin);
  EXPECT_TRUE(loaded.problems.empty()) << content::startupMessage(loaded.problems);
  content::Content book = testing::shipped();
  if (loaded.content) {
    for (content::Chapter& c : book.chapters) {
      if (const content::Chapter* es = loaded.content->find(c.theme)) c.levels = es->levels;
    }
  }
  return book;
}

class SpanishPlay : public lq::testing::HeadlessTest {
 protected:
  void SetUp() override {
    books.add(Language::Spanish, spanishBook());
    game = std::make_unique<headless::HeadlessGame>(screens::gameScreens(books.shown()), &view,
                                                    &theme);
    HardwareKeys::install(rt());
    ASSERT_TRUE(game->start(names::kHub));
    game->step();
  }
  void openLevel(int level) {
    rt().loadScreen(names::chapterScreen("begin"));
    game->step();
    testing::launchLevel(*game, level);
  }
  bool runBot(Autoplay& bot, int frames = 20000) {
    for (int i = 0; i < frames; ++i) {
      game->step();
      if (bot.afterFrame() != AutoplayStatus::Running) return true;
    }
    return false;
  }

  MemoryPrefs store;
  progress::LanguagePrefs view{store, Language::English};
  LanguageBooks books{testing::shipped()};
  screens::Theme theme;
};

TEST_F(SpanishPlay, ABeginChapterFromFirstLevelToLast) {
  ASSERT_TRUE(books.switchTo(Language::Spanish, view, &rt()));
  EXPECT_EQ(books.shown().find("begin")->levels.front().quote,
            "EN el principio crió Dios los cielos y la tierra.");
  // The bot plays open chapters only; each language opens its own (they follow its
  // completions).
  for (const Chapter& c : kChapters) view.setText(c.lockKey, "unlocked");
  const int length = chapter(ChapterId::Begin).length;
  for (int level = 1; level <= length; ++level) {
    Autoplay bot(rt(), {"begin", level});
    ASSERT_TRUE(runBot(bot)) << "level " << level;
    ASSERT_EQ(bot.status(), AutoplayStatus::Done) << "level " << level << ": " << bot.failure();
    EXPECT_EQ(countCompleted(store.getText("beginlevel_es"), length), level);
  }
  EXPECT_EQ(store.getText("beginlevel"), "") << "the English chapter is not marked";
  // Coins are the player's: every level's reward, whatever the book.
  int rewards = 0;
  for (const content::Level& l : books.shown().find("begin")->levels) rewards += l.rewards;
  EXPECT_EQ(store.getInt(std::string(keys::kCoins), 0), rewards);

  // Back in English, the chapter is still to play.
  ASSERT_TRUE(books.switchTo(Language::English, view, &rt()));
  EXPECT_EQ(countCompleted(view.getText(keys::kBeginLevel), length), 0);
  EXPECT_EQ(books.shown().find("begin")->levels.front().quote,
            testing::shipped().find("begin")->levels.front().quote);
}

TEST_F(SpanishPlay, TheKeyboardAndBoardFollowTheBook) {
  ASSERT_TRUE(books.switchTo(Language::Spanish, view, &rt()));
  // Matthew 22:37, the fourth level, has "Señor": the Spanish keyboard is in the Spanish
  // alphabet's order, Ñ between N and O.
  view.setText(keys::kBeginLevel, "111");
  openLevel(4);
  ScreenObject* enye = game->find(puzzle::names::keyName(puzzle::kEnye));
  const ScreenObject* n = game->find(puzzle::names::keyName('N'));
  const ScreenObject* o = game->find(puzzle::names::keyName('O'));
  ASSERT_NE(enye, nullptr);
  ASSERT_NE(n, nullptr);
  ASSERT_NE(o, nullptr);
  const bool afterN = enye->rect.y == n->rect.y && enye->rect.x > n->rect.x;
  const bool beforeO = enye->rect.y == o->rect.y && enye->rect.x < o->rect.x;
  EXPECT_TRUE(afterN || beforeO) << "Ñ follows N";
  const auto* board = game->find<puzzle::instantiateInputField>(puzzle::names::kBoard);
  ASSERT_NE(board, nullptr);
  EXPECT_NE(board->quote.find("SEÑOR"), std::string::npos);

  // In English the same chapter's board has no Ñ key.
  ASSERT_TRUE(books.switchTo(Language::English, view, &rt()));
  openLevel(1);
  EXPECT_EQ(game->find(puzzle::names::keyName(puzzle::kEnye)), nullptr);
  EXPECT_NE(game->find(puzzle::names::keyName('L')), nullptr);
}

TEST_F(SpanishPlay, EachLanguageKeepsItsOwnBoard) {
  // A board left unsolved in English and one in Spanish: switching keeps both.
  view.setText(keys::kBeginBoard, "english board");
  ASSERT_TRUE(books.switchTo(Language::Spanish, view, &rt()));
  EXPECT_EQ(view.getText(keys::kBeginBoard), "");
  view.setText(keys::kBeginBoard, "spanish board");
  ASSERT_TRUE(books.switchTo(Language::English, view, &rt()));
  EXPECT_EQ(view.getText(keys::kBeginBoard), "english board");
  EXPECT_EQ(store.getText("beginBoard_es"), "spanish board");
  // A language without a book changes nothing.
  LanguageBooks englishOnly{testing::shipped()};
  EXPECT_FALSE(englishOnly.switchTo(Language::Spanish, view, &rt()));
  EXPECT_EQ(view.language(), Language::English);
}

TEST(LanguageBooksSwitching, EachBookComesBackWholeHoweverOftenTheGameSwitches) {
  MemoryPrefs store;
  progress::LanguagePrefs view{store, Language::English};
  const content::Content english = testing::shipped();
  const content::Content spanish = spanishBook();
  LanguageBooks books{english};
  books.add(Language::Spanish, spanishBook());
  const content::Chapter* begin = books.shown().find("begin");
  ASSERT_NE(begin, nullptr);
  const Language order[] = {Language::Spanish, Language::English, Language::English,
                            Language::Spanish, Language::Spanish, Language::English};
  for (const Language language : order) {
    SCOPED_TRACE(languageCode(language));
    ASSERT_TRUE(books.switchTo(language, view));
    EXPECT_EQ(books.language(), language);
    EXPECT_EQ(view.language(), language);
    EXPECT_EQ(books.shown().find("begin"), begin) << "the screens' chapters stay where they are";
    const content::Content& expected = language == Language::Spanish ? spanish : english;
    for (std::size_t i = 0; i < expected.chapters.size(); ++i) {
      EXPECT_EQ(books.shown().chapters[i].levels, expected.chapters[i].levels)
          << expected.chapters[i].theme;
      EXPECT_EQ(books.shown().chapters[i].language, language);
    }
  }
  // A book added for the language shown is the one its next switch shows.
  content::Content renewed = testing::shipped();
  renewed.chapters[0].levels.front().quote = "A renewed quote";
  books.add(Language::English, std::move(renewed));
  EXPECT_EQ(books.shown().chapters[0].levels, english.chapters[0].levels);
  ASSERT_TRUE(books.switchTo(Language::English, view));
  EXPECT_EQ(books.shown().chapters[0].levels.front().quote, "A renewed quote");
  ASSERT_TRUE(books.switchTo(Language::Spanish, view));
  ASSERT_TRUE(books.switchTo(Language::English, view));
  EXPECT_EQ(books.shown().chapters[0].levels.front().quote, "A renewed quote");
}

}  // namespace
}  // namespace lq::app
