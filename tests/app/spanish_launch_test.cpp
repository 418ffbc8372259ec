// The game as the builds put it together (the progress view, the spoken book following the
// language), played in Spanish on the real Spanish book, headless: from a first launch
// through the whole begin chapter, and a switch of language on the way that keeps each
// language's board.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/autoplay.h"
#include "app/game_fixture.h"
#include "app/path_autoplay.h"
#include "app/spoken_book.h"
#include "backends/headless/recorders.h"
#include "content/book.h"
#include "content/problem.h"
#include "platform/tr.h"
#include "progress/chapters.h"
#include "progress/language_prefs.h"
#include "progress/language_setting.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::app {
namespace {

namespace names = screens::names;

// Reads a language's book from the shipped folder, counting the reads.
struct FolderBooks {
  int reads = 0;
  std::optional<content::Content> operator()(Language language) {
    ++reads;
    content::ContentLoad loaded = content::loadBook("assets/content", language);
    EXPECT_TRUE(loaded.ok()) << content::startupMessage(loaded.problems);
    return std::move(loaded.content);
  }
};

class SpanishLaunch : public lq::testing::HeadlessTest {
 protected:
  void SetUp() override { i18n::setSystemLanguages({}); }
  void TearDown() override {
    game.reset();
    book.reset();
    view.reset();
    i18n::setLanguage(Language::English);
  }
  // As the builds do: the language from the store, the view in it, the book following it.
  void launch() {
    view.emplace(store, progress::applyLanguageSetting(store));
    book = std::make_unique<SpokenBook>(
        testing::shipped(), *view, [this](Language l) { return reads(l); }, log);
    game = std::make_unique<headless::HeadlessGame>(screens::gameScreens(book->shown()), &*view,
                                                    &theme);
    HardwareKeys::install(rt());
    book->follow(rt());
    ASSERT_TRUE(game->start(screens::startScreen()));
    game->step();
  }
  // Steps until `done` (a bot's afterFrame), gathering every text drawn on the way.
  template <class Bot>
  AutoplayStatus run(Bot& bot, int frames = 40000) {
    for (int i = 0; i < frames; ++i) {
      game->step();
      for (const auto& item : game->drawList().items) {
        if (const auto* t = std::get_if<TextDraw>(&item)) seen.insert(t->plain());
      }
      const AutoplayStatus s = bot.afterFrame();
      if (s != AutoplayStatus::Running) return s;
    }
    return AutoplayStatus::Running;
  }
  void openLevel(int level) {
    rt().loadScreen(names::chapterScreen("begin"));
    game->step();
    testing::launchLevel(*game, level);
  }
  puzzle::instantiateInputField& board() {
    return *game->find<puzzle::instantiateInputField>(puzzle::names::kBoard);
  }
  // Types the right letter into the first empty hidden place of a plain A–Z letter;
  // returns that place's name.
  std::string typeOneLetter() {
    for (puzzle::keyboardStop* f : board().liveFields()) {
      const std::string& name = f->owner().name();
      if (!f->editable() || !f->text().empty() || name.size() < 2) continue;
      if (name[1] < 'A' || name[1] > 'Z') continue;
      game->key({KeyEvent::Key::Letter, static_cast<char32_t>(name[1])});
      game->step();
      return name;
    }
    return {};
  }
  int filled() {
    int n = 0;
    for (puzzle::keyboardStop* f : board().liveFields()) n += f->editable() && !f->text().empty();
    return n;
  }

  MemoryPrefs store;
  std::optional<progress::LanguagePrefs> view;
  FolderBooks reads;
  headless::RecordingLog log;
  std::unique_ptr<SpokenBook> book;
  screens::Theme theme;
  std::set<std::string> seen;
};

TEST_F(SpanishLaunch, FromTheFirstLaunchToASolvedChapter) {
  store.setText(keys::kLanguage, "es");
  launch();
  ASSERT_EQ(i18n::currentLanguage(), Language::Spanish);
  ASSERT_EQ(book->language(), Language::Spanish);
  EXPECT_EQ(book->shown().find("begin")->levels.front().quote,
            "EN el principio crió Dios los cielos y la tierra.");

  // The new player's road: tutorial, hub, dawn path, begin and dawn unlocked, a level each.
  PathAutoplay road(rt());
  ASSERT_EQ(run(road), AutoplayStatus::Done) << road.failure();
  for (const char* text : {"Tus primeros pasos", "Empieza al alba", "Restaurada"})
    EXPECT_TRUE(seen.count(text)) << "\"" << text << "\" was not on screen";
  EXPECT_FALSE(seen.count("Your first steps"));
  EXPECT_FALSE(seen.count("Restored"));

  // The rest of begin, level by level.
  const int length = chapter(ChapterId::Begin).length;
  for (int level = 2; level <= length; ++level) {
    Autoplay bot(rt(), {"begin", level});
    ASSERT_EQ(run(bot), AutoplayStatus::Done) << "level " << level << ": " << bot.failure();
  }
  EXPECT_EQ(countCompleted(store.getText("beginlevel_es"), length), length);
  EXPECT_EQ(countCompleted(store.getText("dawnlevel_es"), chapter(ChapterId::Dawn).length), 1);
  EXPECT_EQ(book->shown().find("begin")->language, Language::Spanish);
  // English progress is untouched: none of its per-language keys was written.
  for (const auto& entry : store.entries()) {
    if (progress::isPerLanguage(entry.key))
      ADD_FAILURE() << "English key \"" << entry.key << "\" was written";
  }
  EXPECT_EQ(reads.reads, 1);
}

TEST_F(SpanishLaunch, SwitchingLanguageKeepsEachLanguagesBoard) {
  store.setInt(keys::kGameStage, 1);
  store.setText(keys::kBeginLock, "unlocked");
  launch();
  ASSERT_EQ(book->language(), Language::English);
  EXPECT_EQ(reads.reads, 0) << "an English start reads no other book";
  openLevel(1);
  const std::string english = board().quote;
  ASSERT_FALSE(typeOneLetter().empty());
  const int englishFilled = filled();  // every place of the letter typed
  ASSERT_GT(englishFilled, 0);

  // The options screen's choice: the screen in view opens again on the Spanish board.
  progress::chooseLanguageSetting(*view, Language::Spanish);
  game->step(2);
  ASSERT_EQ(rt().currentScreen(), names::kPuzzle);
  EXPECT_EQ(book->language(), Language::Spanish);
  EXPECT_NE(board().quote, english);
  EXPECT_EQ(filled(), 0) << "the Spanish board starts fresh";
  // (its first board hides two letters: one typed leaves it unsolved)
  ASSERT_FALSE(typeOneLetter().empty());
  const int spanishFilled = filled();
  ASSERT_GT(spanishFilled, 0);
  ASSERT_FALSE(board().solved());

  // Back to English: its board as it was left, then Spanish again as it was left.
  progress::chooseLanguageSetting(*view, Language::English);
  game->step(2);
  EXPECT_EQ(board().quote, english);
  EXPECT_EQ(filled(), englishFilled);
  progress::chooseLanguageSetting(*view, Language::Spanish);
  game->step(2);
  EXPECT_EQ(filled(), spanishFilled);
  EXPECT_EQ(reads.reads, 1) << "the Spanish book is read once";
  EXPECT_FALSE(store.getText("beginBoard").empty());
  EXPECT_FALSE(store.getText("beginBoard_es").empty());
}

}  // namespace
}  // namespace lq::app
