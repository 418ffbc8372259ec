// The catalogue reader and the plural rules: .mo files as msgfmt writes them, in both byte
// orders, with contexts and plurals; bad files refused; the C rules of other languages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/catalog.h"
#include "platform/language_choice.h"
#include "platform/tr.h"

namespace lq {
namespace {

// Turns PO source into the bytes of a .mo file by running the real msgfmt in a temporary
// directory, so msgfmt has to be on the PATH. Extra msgfmt options go in flags. The directory is
// removed before returning, which lets one test call this more than once under the same directory
// name.
std::vector<unsigned char> compile(const std::string& po, const std::string& flags = "") {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("lq_catalog_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "x.po") << po; }
  // The PO text was written through a temporary stream that closes at the end of its own
  // statement, so the whole file is on disk before msgfmt opens it.
  const std::string cmd =
      "msgfmt " + flags + " -o " + (dir / "x.mo").string() + " " + (dir / "x.po").string();
  // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
  // returning a vector cannot do.
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dir / "x.mo", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove_all(dir);
  return bytes;
}

// "Collect" appears only under two contexts and never alone, so a lookup that ignores the context
// is caught. The plural rule gives 0 for a count of 1 and 1 for other counts, which selects
// msgstr[0] or msgstr[1].
const std::string kPo = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Options"
msgstr "Opciones"

msgctxt "reward"
msgid "Collect"
msgstr "Recoger"

msgctxt "advert"
msgid "Collect"
msgstr "Cobrar"

msgid "{} coin"
msgid_plural "{} coins"
msgstr[0] "{} moneda"
msgstr[1] "{} monedas"

msgid "Untranslated"
msgstr ""
)";

TEST(Catalog, ReadsMessagesContextsAndPluralsInEitherByteOrder) {
  // The same messages are compiled in both byte orders, and the lookups must not show which one
  // was used.
  for (const char* flags : {"--endianness=little", "--endianness=big"}) {
    const auto bytes = compile(kPo, flags);
    std::string error;
    const auto catalog = Catalog::fromMo(bytes, &error);
    ASSERT_TRUE(catalog) << flags << ": " << error;
    ASSERT_NE(catalog->find("Options"), nullptr);
    EXPECT_EQ(*catalog->find("Options"), "Opciones");
    EXPECT_EQ(*catalog->find("reward", "Collect"), "Recoger");
    EXPECT_EQ(*catalog->find("advert", "Collect"), "Cobrar");
    // A message that exists only under contexts must not be found without one, or the caller could
    // get either of the two translations.
    EXPECT_EQ(catalog->find("Collect"), nullptr);
    // The message has no context, hence the empty first argument. For 1 the rule n != 1 yields
    // form 0, "moneda"; for 0 and 7 it yields form 1, "monedas". The {} comes back as it is: the
    // lookup picks a form and does not fill in the number.
    EXPECT_EQ(catalog->findPlural({}, "{} coin", 1), "{} moneda");
    EXPECT_EQ(catalog->findPlural({}, "{} coin", 0), "{} monedas");
    EXPECT_EQ(catalog->findPlural({}, "{} coin", 7), "{} monedas");
    // msgfmt leaves untranslated messages out; the English text shows.
    EXPECT_EQ(catalog->find("Untranslated"), nullptr);
  }
}

TEST(Catalog, RefusesBytesThatAreNoCatalogue) {
  const auto good = compile(kPo);
  // A .mo header is 28 bytes long, so 40 bytes keep it whole but cut off the tables it points to.
  // The reader has to check the tables against the size, not just the header.
  std::vector<unsigned char> cut(good.begin(), good.begin() + 40);
  std::vector<unsigned char> badMagic = good;
  // Inverting the first byte makes the magic number wrong in either byte order.
  badMagic[0] ^= 0xff;
  std::vector<unsigned char> farTable = good;
  // Bytes 12 to 15 hold the offset of that table, low byte first here. With the two low bytes at
  // 0xff it is at least 65535, far more than this small file holds.
  farTable[12] = 0xff;  // the originals' table far past the end
  farTable[13] = 0xff;
  std::vector<unsigned char> farText = good;
  // The first message's offset, past the end.
  const std::size_t originals = good[12] | (good[13] << 8);
  // A table entry is a 4-byte length followed by a 4-byte offset, so the offset starts 4 bytes in.
  // The table itself stays in range, which leaves the check on each text's own position to catch
  // this one.
  farText[originals + 4] = 0xff;
  farText[originals + 5] = 0xff;
  farText[originals + 6] = 0xff;
  // Each refusal must also explain itself: no catalogue, and a message in error.
  for (const auto& bytes : {std::vector<unsigned char>{}, cut, badMagic, farTable, farText}) {
    std::string error;
    EXPECT_FALSE(Catalog::fromMo(bytes, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(PluralForms, PicksTheFormsOfOtherLanguagesRules) {
  // A Plural-Forms value with pairs of a count and the index of the form it should pick.
  struct Case {
    const char* header;
    std::vector<std::pair<std::uint64_t, int>> forms;
  };
  // The three-form rule tests precedence and nesting. 11 ends in 1 but is excluded by n%100!=11,
  // and falls through to 2. 12 ends in 2, but 12%100 is neither below 10 nor at least 20, so it is
  // 2 as well, while 24 passes both tests and gives 1. The last rule needs the second ?: to belong
  // to the else branch of the first.
  const Case cases[] = {
      {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}}},
      {"nplurals=2; plural=n>1;", {{0, 0}, {1, 0}, {2, 1}}},
      {"nplurals=1; plural=0;", {{0, 0}, {5, 0}}},
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
       "n%100>=20) ? 1 : 2);",
       {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {24, 1}, {12, 2}, {5, 2}, {0, 2}}},
      {"nplurals=3; plural=!n ? 0 : n == 1 ? 1 : 2;", {{0, 0}, {1, 1}, {9, 2}}},
  };
  for (const Case& c : cases) {
    const auto rule = PluralForms::parse(c.header);
    ASSERT_TRUE(rule) << c.header;
    for (const auto& [n, form] : c.forms)
      EXPECT_EQ(rule->formFor(n), form) << c.header << " n=" << n;
  }
  // In order: no nplurals, an expression that breaks off, a count that is no number, a ?: without
  // its else, and a language with no forms at all. Parsing must fail instead of guessing a rule.
  for (const char* bad : {"plural=(n != 1);", "nplurals=2; plural=(n != ;", "nplurals=x; plural=n;",
                          "nplurals=2; plural=n ? 1;", "nplurals=0; plural=0;"})
    EXPECT_FALSE(PluralForms::parse(bad)) << bad;
  // A rule naming a form the catalogue does not have picks the first.
  EXPECT_EQ(PluralForms::parse("nplurals=2; plural=n;")->formFor(5), 0);
}

TEST(LanguageChoice, StoredChoiceThenSystemThenEnglish) {
  // The order is the point: "fr_FR" and "C" are passed over, and "es_MX.UTF-8" wins because it
  // comes before "en". Its region and charset do not stop it from matching Spanish.
  const std::vector<std::string> spanish{"fr_FR", "C", "es_MX.UTF-8", "en"};
  const std::vector<std::string> english{"en_GB"};
  EXPECT_EQ(chooseLanguage("", spanish), Language::Spanish);
  EXPECT_EQ(chooseLanguage("en", spanish), Language::English);
  EXPECT_EQ(chooseLanguage("es", english), Language::Spanish);
  EXPECT_EQ(chooseLanguage("", english), Language::English);
  EXPECT_EQ(chooseLanguage("", {}), Language::English);
  // A stored value the game does not know follows the system.
  EXPECT_EQ(chooseLanguage("xx", spanish), Language::Spanish);
}

TEST(LanguageChoice, ReadsTheEnvironmentAsGettextDoes) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> env;
    std::vector<std::string> codes;
  };
  // LANGUAGE is a colon-separated list that goes ahead of the locale; its empty entry is dropped
  // and LANG follows it. Among the locale variables LC_ALL beats LC_MESSAGES, which beats LANG,
  // and just one of them is used. Codes keep their charset suffix, which chooseLanguage copes
  // with.
  const Case cases[] = {
      {{{"LANGUAGE", "es:fr::en"}, {"LANG", "de_DE.UTF-8"}}, {"es", "fr", "en", "de_DE.UTF-8"}},
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "en_US"}, {"LANG", "fr"}}, {"es_ES.UTF-8"}},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "es_AR"}, {"LANG", "fr"}}, {"es_AR"}},
      {{{"LANG", "es_ES.UTF-8"}}, {"es_ES.UTF-8"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    // Stands in for getenv, so the test does not depend on the real environment. A name missing
    // from the case gives null, as an unset variable does.
    const auto env = [&](const char* name) -> const char* {
      for (const auto& [k, v] : c.env)
        if (std::string_view(k) == name) return v;
      return nullptr;
    };
    EXPECT_EQ(systemLanguagesFromEnvironment(env), c.codes);
  }
}

TEST(Translate, FollowsTheCurrentLanguageAndTellsOfChanges) {
  // The language is shared by the whole process. Setting it first makes the switch to Spanish
  // below a real change, whatever ran before.
  i18n::setLanguage(Language::English);
  std::vector<Language> told;
  Lifetime life;
  i18n::languageChanged().add(life, [&](Language l) { told.push_back(l); });
  EXPECT_EQ(tr("Options"), "Options");
  EXPECT_EQ(trn("{} coin", "{} coins", 2), "{} coins");
  i18n::setLanguage(Language::Spanish);
  i18n::setLanguage(Language::Spanish);  // no change, no news
  // The shipped Spanish catalogue.
  EXPECT_EQ(tr("Options"), "Opciones");
  EXPECT_EQ(tr("no such text in the catalogue"), "no such text in the catalogue");
  EXPECT_EQ(tr(""), "");
  i18n::setLanguage(Language::English);
  // The English set at the top came before the subscription, and the second Spanish changed
  // nothing, so two changes remain.
  EXPECT_EQ(told, (std::vector{Language::Spanish, Language::English}));

  Catalog own;
  own.add("Options", "Öptions");
  // In a .mo file a context and its message form one key, joined by the byte 4. trc must build the
  // same key to find this entry.
  own.add(std::string("ctx") + '\x04' + "Options", "Ctx");
  // Plural forms are kept in one string with a zero byte between them. It is put together from a
  // std::string because a plain literal would be cut at the zero.
  own.add("{} coin", std::string("one") + '\0' + "many");
  i18n::useCatalogForTesting(&own);
  EXPECT_EQ(tr("Options"), "Öptions");
  EXPECT_EQ(trc("ctx", "Options"), "Ctx");
  EXPECT_EQ(trn("{} coin", "{} coins", 1), "one");
  EXPECT_EQ(trn("{} coin", "{} coins", 3), "many");
  // Null takes the test's catalogue out of use before own, a local, is destroyed, and lets later
  // tests see the normal texts.
  i18n::useCatalogForTesting(nullptr);
  EXPECT_EQ(tr("Options"), "Options");
}

}  // namespace
}  // namespace lq
