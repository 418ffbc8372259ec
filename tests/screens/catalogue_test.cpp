// Every text a screen draws comes from the catalogue: in a pseudo-language that changes
// every catalogued text, whatever still reads as English is a literal the catalogue never
// saw. The template follows the sources, and Spanish translates all of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <variant>

#include "platform/widgets.h"
#include "progress/chapters.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "support/pseudo_locale.h"

namespace lq::screens {
namespace {

using lq::testing::LocaleScope;
using lq::testing::TestLocale;

// Words split at spaces and punctuation; bytes of accented letters stay inside a word.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || std::isalnum(u) != 0 || c == '\'') {
      cur.push_back(c);
    } else if (!cur.empty()) {
      out.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool pseudoMarked(const std::string& word) {
  for (char c : word)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

bool hasLetter(const std::string& word) {
  for (char c : word)
    if (std::isalpha(static_cast<unsigned char>(c)) != 0) return true;
  return false;
}

class CatalogueTest : public GameScreensTest {
 protected:
  // The words of the book: quotes, their authors and intros are content, not texts of the
  // game, and stay as the book has them.
  const std::set<std::string>& bookWords() {
    static const std::set<std::string> words = [this] {
      std::set<std::string> w;
      for (const content::Chapter& c : shipped().chapters) {
        w.insert(c.theme);
        for (const content::Level& l : c.levels)
          for (const std::string* s : {&l.quote, &l.author, &l.intro})
            for (std::string& word : wordsOf(*s)) w.insert(std::move(word));
      }
      return w;
    }();
    return words;
  }

  void expectEveryTextCatalogued(const std::string& where) {
    // Languages are named in themselves, whatever the game speaks.
    static const std::set<std::string> kOwnNames = {"English"};
    for (const DrawItem& item : game->drawList().items) {
      const auto* t = std::get_if<TextDraw>(&item);
      if (!t) continue;
      const std::string text = t->plain();
      for (const std::string& word : wordsOf(text)) {
        if (word.size() < 2 || !hasLetter(word) || pseudoMarked(word)) continue;
        if (bookWords().count(word) != 0 || kOwnNames.count(word) != 0) continue;
        ADD_FAILURE() << where << ": \"" << text << "\" has \"" << word
                      << "\", which no catalogued text gave";
        break;
      }
    }
  }
};

TEST_F(CatalogueTest, EveryScreenDrawsOnlyCataloguedTexts) {
  const LocaleScope pseudo(TestLocale::Pseudo);
  for (bool played : {false, true}) {
    if (played) {
      for (const char* done : {"begin", "rise", "dawn", "resolve"}) {
        const auto length = static_cast<std::size_t>(findChapter(done)->length);
        store.setText(std::string(done) + "level", std::string(length, '1'));
      }
      store.setText("levelOneReward", "collected");
      store.setInt("coins", 1234);
    }
    for (const auto& name : gameScreens(shipped()).names()) {
      start(name);
      game->stepSeconds(2);
      expectEveryTextCatalogued(name + (played ? " (played)" : ""));
      game.reset();
    }
  }
}

// The template holds exactly the texts the sources mark: a text added to the code without
// running scripts/update-pot would reach no translator.
TEST(CatalogueFiles, TheTemplateFollowsTheSources) {
  const std::string fresh = ::testing::TempDir() + "lq_fresh.pot";
  ASSERT_EQ(std::system(("scripts/update-pot --pot-to " + fresh).c_str()), 0);
  std::set<std::string> made, kept;
  for (const auto& m : lq::testing::readPot(fresh)) made.insert(m.context + '|' + m.msgid);
  for (const auto& m : lq::testing::readPot("po/lumenquill.pot"))
    kept.insert(m.context + '|' + m.msgid);
  std::remove(fresh.c_str());
  EXPECT_GT(made.size(), 200u);
  for (const auto& m : made) EXPECT_EQ(kept.count(m), 1u) << "not in po/lumenquill.pot: " << m;
  for (const auto& m : kept) EXPECT_EQ(made.count(m), 1u) << "no longer in the sources: " << m;
}

// Spanish has every text of the template, with its placeholders, and leaves none out but
// the verse the hand-laid board spells in English.
TEST(CatalogueFiles, SpanishTranslatesEveryText) {
  EXPECT_EQ(std::system("msgcmp --use-untranslated po/es.po po/lumenquill.pot"), 0);
  EXPECT_EQ(std::system("msgfmt --check -o /dev/null po/es.po"), 0);
  const std::string left = ::testing::TempDir() + "lq_untranslated.po";
  ASSERT_EQ(
      std::system(("msgattrib --untranslated --no-obsolete -o " + left + " po/es.po").c_str()), 0);
  std::set<std::string> untranslated;
  for (const auto& m : lq::testing::readPot(left)) untranslated.insert(m.msgid);
  std::remove(left.c_str());
  EXPECT_EQ(untranslated, std::set<std::string>{"Pray without ceasing."});
}

TEST(PseudoLocale, LengthensEveryWordAndKeepsPlaceholders) {
  EXPECT_EQ(lq::testing::pseudoText("Day {}, solved"),
            "D\u00e1y\u00e1\u00e9 {}, s\u00f3lv\u00e9d\u00e1\u00e9\u00ed");
  EXPECT_EQ(lq::testing::pseudoText("<b>On</b>\n30"), "<b>\u00d3\u00f1\u00e1</b>\n30");
}

}  // namespace
}  // namespace lq::screens
