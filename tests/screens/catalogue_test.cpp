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
#include "screens/catalogued_texts.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "support/pseudo_locale.h"

namespace lq::screens {
namespace {

using lq::testing::LocaleScope;
using lq::testing::TestLocale;

class CatalogueTest : public GameScreensTest {
 protected:
  void expectEveryTextCatalogued(const std::string& where) {
    static const std::set<std::string> book = catalogued::bookWords(shipped());
    catalogued::expectEveryTextCatalogued(game->drawList(), book, where);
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
