/*
 * Checks the lint of the quote book from its text helpers up to the command itself. The rule tests
 * start from soundBook(), a two-chapter book that yields no findings, make an edit in a fresh copy
 * and compare the whole list of findings, so an extra finding fails as surely as a missing one.
 * The helpers and the exception list are then tested on strings of their own, and the command
 * tests go through run(), which gathers the exit code and both streams into one value. The rule
 * cases depend on the exact wording, verses, hidden letters and full keyboards of soundBook().
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <sstream>

#include "content/chapter_fixtures.h"
#include "content/chapter_table.h"
#include "content/lint_command.h"
#include "content/lint_exceptions.h"
#include "content/lint_rules.h"
#include "content/lint_text.h"

namespace lq::content::lint {
namespace {

// Three hidden letters and no restricted keys make keysOffered() give 26, so the rules about keys
// stay quiet until a test changes these fields. noOfFurtherKeysToDisable keeps the default of
// Level.
Level level(std::string quote, std::string author, std::string intro) {
  Level l;
  l.quote = std::move(quote);
  l.author = std::move(author);
  // Reads l.author because the parameter has already been moved from.
  l.source = l.author + " (King James Version)";
  l.intro = std::move(intro);
  l.difficulty = "easy";
  l.redactNum = 3;
  l.disableApparentKeys = false;
  return l;
}

// Two chapters in opening order that keep every rule: whole sentences, no verse before the
// one it follows, no shared wording, intros in other words, a full keyboard throughout.
std::vector<Chapter> soundBook() {
  Chapter begin{
      "begin",
      {
          level("In the beginning was the Word.", "John 1:1", "Where all starts."),
          level("Jesus wept.", "John 11:35", "Grief at a graveside."),
          level("Rejoice evermore.", "1 Thessalonians 5:16", "Gladness at all hours."),
          level("Pray without ceasing.", "1 Thessalonians 5:17", "Asking, always."),
          level("The LORD is my shepherd; I shall not want.", "Psalm 23:1", "A flock kept safe."),
      }};
  // The rule cases lean on particular levels here. Level 4 cites 1 Corinthians 16:13, so a 16:14
  // in the chapter before it comes too early; level 5 supplies the words lamp, light, word and
  // path that the shared-wording and intro cases repeat. Rewording either level changes what those
  // cases prove.
  Chapter rise{"rise",
               {
                   level("Be still, and know that I am God.", "Psalm 46:10", "Quiet first."),
                   level("Love never faileth.", "1 Corinthians 13:8", "What lasts."),
                   level("Rejoice in the Lord alway: and again I say, Rejoice.", "Philippians 4:4",
                         "Gladness, twice over."),
                   level("Watch ye, stand fast in the faith, quit you like men, be strong.",
                         "1 Corinthians 16:13", "Courage, briefly."),
                   level("Thy word is a lamp unto my feet, and a light unto my path.",
                         "Psalm 119:105", "Guidance in the dark."),
               }};
  return {begin, rise};
}

// Reduces each finding to "check chapter level" and keeps the order, so tests compare which levels
// are reported, and in what sequence, without fixing the wording of the messages.
std::vector<std::string> checksOf(const std::vector<Finding>& findings) {
  std::vector<std::string> out;
  for (const Finding& f : findings)
    out.push_back(fmt::format("{} {} {}", f.check, f.chapter, f.level));
  return out;
}

TEST(ContentLint, SoundBookHasNoFindings) {
  EXPECT_EQ(checksOf(lintChapters(soundBook())), std::vector<std::string>{});
}

// One edit to the sound book and the complete list of findings it must cause. An empty list means
// that the edit is still within the rules.
struct RuleCase {
  const char* name;
  std::function<void(std::vector<Chapter>&)> edit;
  std::vector<std::string> findings;  // "check chapter level"

  // GoogleTest finds this through argument-dependent lookup and prints the case name instead of
  // the raw bytes of the struct.
  friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class ContentLintRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ContentLintRule, ReportsExactlyTheBrokenLevels) {
  std::vector<Chapter> book = soundBook();
  GetParam().edit(book);
  EXPECT_EQ(checksOf(lintChapters(book)), GetParam().findings);
}

// The chapter index counts from 0 but the level number from 1, as in the findings: at(b, 1, 4) is
// the fourth level of "rise", reported as "rise 4". The number must be at least 1 and the level
// must exist, since nothing is bounds-checked.
Level& at(std::vector<Chapter>& book, int chapter, int number) {
  return book[static_cast<std::size_t>(chapter)].levels[static_cast<std::size_t>(number - 1)];
}

// Several cases come in pairs around a limit. "Thy word is a" shares four words in a row with rise
// 5 and passes; "Thy word is a lamp" shares five and is reported, on the later of the two levels.
// Likewise 1 Corinthians 16:14 ahead of 16:13 is out of order, while 16:15 is two verses away and
// may stand anywhere.
const RuleCase kRuleCases[] = {
    {"QuoteEndingOnASemicolon",
     [](auto& b) { at(b, 0, 2).quote = "For the LORD is good;"; },
     {"sentence-end begin 2"}},
    {"QuoteEndingOnAComma",
     [](auto& b) { at(b, 1, 2).quote = "Love never faileth,"; },
     {"sentence-end rise 2"}},
    {"FullStopInsideClosingQuoteMarkEndsASentence",
     [](auto& b) { at(b, 1, 2).quote = "He said, \xE2\x80\x9CLove never faileth.\xE2\x80\x9D"; },
     {}},
    {"QuestionMarkEndsASentence", [](auto& b) { at(b, 1, 2).quote = "Who shall abide?"; }, {}},
    {"LaterVerseFirstInOneChapter",
     [](auto& b) {
       // The finding belongs to level 1, which holds the later verse, and not to level 3, where
       // 121:1 turns up after it.
       at(b, 0, 1).author = "Psalm 121:2";
       at(b, 0, 3).author = "Psalm 121:1";
     },
     {"verse-order begin 1"}},
    {"LaterVerseInTheChapterOpenedFirst",
     [](auto& b) { at(b, 0, 5).author = "1 Corinthians 16:14"; },
     {"verse-order begin 5"}},
    {"VersesTwoApartNeedNoOrder", [](auto& b) { at(b, 0, 1).author = "1 Corinthians 16:15"; }, {}},
    {"SameVerseNumberInAnotherBookIsNoNeighbour",
     [](auto& b) { at(b, 0, 1).author = "2 Corinthians 16:14"; },
     {}},
    {"FiveWordsInARun",
     [](auto& b) { at(b, 1, 4).quote = "Thy word is a lamp, said he."; },
     {"shared-run rise 5"}},
    {"FourWordsInARunAreAllowed", [](auto& b) { at(b, 1, 4).quote = "Thy word is a candle."; }, {}},
    {"MostContentWordsShared",
     [](auto& b) { at(b, 1, 4).quote = "A lamp and a light: such is thy word for the path."; },
     {"shared-words rise 5"}},
    {"IntroRepeatingTwoLongWords",
     [](auto& b) { at(b, 1, 5).intro = "A lamp for the path."; },
     {"intro-words rise 5"}},
    {"IntroRepeatingOneLongWordAndShortOnes",
     [](auto& b) { at(b, 1, 5).intro = "A lamp for my way."; },
     {}},
    {"KeyboardCliff",
     [](auto& b) {
       // Every level before it shows all 26 keys.
       Level& l = at(b, 0, 3);
       // "Rejoice evermore." has eight distinct letters, three of them hidden. The five shown ones
       // lose their keys and four more go, leaving 26 - 5 - 4 = 17. Both the fall from 26 to 17
       // and the climb back to 26 on level 4 are reported, hence two findings for one edit.
       l.disableApparentKeys = true;
       l.noOfFurtherKeysToDisable = 4;
     },
     {"key-steps begin 3", "key-steps begin 4"}},
    {"NoSpareKeys",
     [](auto& b) {
       // Every absent letter's key taken away: only the hidden letters' keys are left.
       for (Level& l : b[0].levels) {
         // All five levels change alike and end with three keys for three hidden letters. With no
         // jump between neighbours, key-steps stays quiet and only spare-keys is reported.
         l.disableApparentKeys = true;
         l.noOfFurtherKeysToDisable = 26;
       }
     },
     {"spare-keys begin 1", "spare-keys begin 2", "spare-keys begin 3", "spare-keys begin 4",
      "spare-keys begin 5"}},
    {"NextChapterStartsWithFewerHiddenLetters",
     [](auto& b) { at(b, 1, 1).redactNum = 2; },
     {"chapter-start rise 1"}},
    {"NextChapterStartsWithFewerKeys",
     [](auto& b) {
       // The edit is on level 2, yet the finding names level 1: the start of a chapter is judged
       // by more than its first level. "Love never faileth." has eleven distinct letters, so with
       // six hidden the keys of the other five go.
       Level& l = at(b, 1, 2);
       l.disableApparentKeys = true;
       l.redactNum = 6;
     },
     {"chapter-start rise 1"}},
};

// The name becomes part of the test name, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, ContentLintRule, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContentLintText, KeysFollowTheKeyboardsRestrictions) {
  // "Jesus wept." has the letters E J P S T U W: seven, so nineteen are absent.
  Level l = level("Jesus wept.", "John 11:35", "x");
  // The same level is changed step by step, so each expectation builds on the fields set before
  // it. Hidden letters always keep their keys: 26 - 4 shown = 22, less 10 absent = 12, of which 12
  // - 3 hidden = 9 are spare.
  l.redactNum = 3;
  EXPECT_EQ(keysOffered(l), 26);
  l.disableApparentKeys = true;
  l.noOfFurtherKeysToDisable = 0;
  EXPECT_EQ(keysOffered(l), 22);  // the four shown letters go
  l.noOfFurtherKeysToDisable = 10;
  EXPECT_EQ(keysOffered(l), 12);
  EXPECT_EQ(spareKeys(l), 9);
  l.noOfFurtherKeysToDisable = 40;  // more than are absent: only the hidden keys stay
  EXPECT_EQ(keysOffered(l), 3);
  EXPECT_EQ(spareKeys(l), 0);
}

TEST(ContentLintText, WordsAndCitations) {
  // The typographic apostrophe is dropped without splitting the word, so "God’s" becomes "gods",
  // while commas and spaces do separate words.
  EXPECT_EQ(words("God\xE2\x80\x99s word, O LORD!"),
            (std::vector<std::string>{"gods", "word", "o", "lord"}));
  EXPECT_EQ(contentWords("Thou art my God, and I will praise thee in the morning."),
            (std::set<std::string>{"morning", "praise"}));
  // The leading number belongs to the name of the book. A citation without a verse or with chapter
  // 0 gives no value instead of a partial one.
  EXPECT_EQ(parseCitation("1 Corinthians 13:4"), (Citation{"1 Corinthians", 13, 4}));
  EXPECT_EQ(parseCitation("Psalm 117"), std::nullopt);
  EXPECT_EQ(parseCitation("Psalm 0:3"), std::nullopt);
}

TEST(ContentLintText, SpanishWordsKeepTheirLetters) {
  // Accented letters and ñ stay inside their word and are lowered; ¿ ¡ separate words.
  EXPECT_EQ(words("¿Quién? ¡JEHOVÁ es mi pastor; nada me "
                  "faltará, niño!"),
            (std::vector<std::string>{"quién", "jehová", "es", "mi", "pastor", "nada", "me",
                                      "faltará", "niño"}));
  EXPECT_EQ(letterCount("niño"), 4u);
  // An intro word of four letters counts as such even when one of them takes two bytes.
  EXPECT_EQ(letterCount("más"), 3u);
  // The Spanish book's function words and names of God are not content words; the English
  // list does not apply to Spanish nor the Spanish one to English.
  EXPECT_EQ(contentWords("Porque de tal manera amó Dios al mundo, que ha dado á su Hijo.",
                         Language::Spanish),
            (std::set<std::string>{"amó", "dado", "hijo", "manera", "mundo", "tal"}));
  // "son" tells the two lists apart: it is a content word in English but a function word in
  // Spanish, where the next sentence leaves nothing at all.
  EXPECT_EQ(contentWords("The son was there.", Language::English), (std::set<std::string>{"son"}));
  EXPECT_EQ(contentWords("Ellos son los que fueron.", Language::Spanish), std::set<std::string>{});
}

TEST(ContentLint, SpanishRunsOfSmallWordsAloneAreNotSharedWording) {
  const auto spanish = [](std::string quote, std::string author) {
    // level() names the King James Version as the source, so the Spanish one has to replace it
    // afterwards.
    Level l = level(std::move(quote), std::move(author), "Una línea.");
    l.source = l.author + " (Reina-Valera 1909)";
    return l;
  };
  // "á los que en él" is five words, every one a function word; "los cielos y la tierra"
  // holds two content words.
  const std::vector<Chapter> book{
      {"begin",
       {spanish("EN el principio crió Dios los cielos y la tierra.", "Génesis 1:1"),
        spanish("Bueno es Jehová á los que en él esperan.", "Lamentaciones 3:25"),
        spanish("Escudo es á los que en él esperan.", "Proverbios 30:5"),
        spanish("Alábenlo los cielos y la tierra, los mares.", "Salmos 69:34")}}};
  // Levels 2 and 3 share six words, "á los que en él esperan". Their last five include the content
  // word "esperan", so level 3 is reported although the first five alone would not count.
  EXPECT_EQ(checksOf(lintChapters(book, Language::Spanish)),
            (std::vector<std::string>{"shared-run begin 3", "shared-run begin 4"}));
  // The second quote ends in "confían", so only the five function words are still shared.
  const std::vector<Chapter> small{
      {"begin", {book[0].levels[1], spanish("Oye á los que en él confían.", "Salmos 2:12")}}};
  EXPECT_EQ(checksOf(lintChapters(small, Language::Spanish)), std::vector<std::string>{});
  // English keeps its rule: any five words in a row count.
  EXPECT_EQ(checksOf(lintChapters(small, Language::English)),
            (std::vector<std::string>{"shared-run begin 2"}));
}

TEST(ContentLintExceptions, ParsesReviewedLinesAndRefusesTheRest) {
  const ExceptionList list = parseExceptions(
      "# kept on purpose\n"
      "\n"
      "shared-words rise 5: the two verses answer each other\n"
      "intro-words begin 2\n"
      "key-steps begin x: a reason\n"
      "spare-keys rise 1:\n");
  // The sizes are asserted, not just expected, because the lines below index into the lists.
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.entries[0].check, "shared-words");
  EXPECT_EQ(list.entries[0].chapter, "rise");
  EXPECT_EQ(list.entries[0].level, 5);
  EXPECT_EQ(list.entries[0].reason, "the two verses answer each other");
  ASSERT_EQ(list.problems.size(), 3u);
  EXPECT_NE(list.problems[0].find("line 4:"), std::string::npos);
  EXPECT_NE(list.problems[1].find("line 5:"), std::string::npos);
  EXPECT_EQ(list.problems[2], "line 6: the exception gives no reason");
}

TEST(ContentLintExceptions, ExcuseTheirFindingAndReportWhenStale) {
  // Both findings are on the same level and differ in their check, which shows that an exception
  // excuses only the check it names.
  const std::vector<Finding> findings = {{"shared-words", "rise", 5, "a"},
                                         {"intro-words", "rise", 5, "b"}};
  const ExceptionList list = parseExceptions(
      "shared-words rise 5: kept\n"
      "sentence-end begin 1: no longer true\n");
  const std::vector<Finding> left = applyExceptions(findings, list.entries);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], findings[1]);
  // An exception that matched nothing comes back as a finding of its own, after the remaining
  // ones, with the chapter and level it was written for.
  EXPECT_EQ(left[1].check, "unused-exception");
  EXPECT_EQ(left[1].chapter, "begin");
  EXPECT_EQ(left[1].level, 1);
}

// The tests below expect code 0 for a clean run or help, 1 for findings, bad exceptions or content
// that does not load, and 2 for wrong usage.
struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

CommandRun run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = lintCommand(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(ContentLintCommand, NamesCheckChapterLevelAndReasonAndFails) {
  testing::TempDir dir;
  // Words of five letters of their own for every level, so only the edited level breaks a
  // rule.
  const auto word = [](std::size_t n) {
    std::string w(5, 'a');
    // Writes n in base 26 with the last letter as the lowest digit: 0 gives "aaaaa", 27 gives
    // "aaabb" and 1000 gives "aabmm".
    for (std::size_t i = 5; i-- > 0; n /= 26) w[i] = static_cast<char>('a' + n % 26);
    return w;
  };
  // Runs on across chapters, so no word repeats between levels. The offsets 1000 and 2000 keep the
  // three words of a quote in separate ranges as long as there are at most 1000 levels.
  std::size_t n = 0;
  for (std::string_view key : shippedChapters()) {
    nlohmann::json chapter = testing::validChapter(std::string(key));
    for (std::size_t i = 0; i < chapter["levels"].size(); ++i, ++n) {
      chapter["levels"][i]["quotes"] =
          fmt::format("{} {} {} {}.", key, word(n), word(n + 1000), word(n + 2000));
      chapter["levels"][i]["disableApparentKeys"] = false;
      chapter["levels"][i]["noOfFurtherKeysToDisable"] = 0;
    }
    // Has to follow the loop, which would otherwise overwrite it. At 21 characters the quote is
    // long enough to load, so only the lint objects to it.
    if (key == "mind") chapter["levels"][2]["quotes"] = "Mind the third level;";
    testing::writeFile(dir.path() / (std::string(key) + ".json"), chapter.dump());
  }
  CommandRun r = run({"lint", dir.path().string()});
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("sentence-end: mind level 3: the quote ends on ';'"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(": 1 finding\n"), std::string::npos) << r.out;

  // The exception file lies in the content folder beside the chapters. The excused finding no
  // longer fails the run but is still counted in the output.
  testing::writeFile(dir.path() / std::string(kExceptionFile),
                     "sentence-end mind 3: the clause is kept for the tests\n");
  r = run({"lint", dir.path().string()});
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("no findings (1 kept by exception)"), std::string::npos) << r.out;

  // Without a reason the line is refused, so it fails the run instead of excusing the finding.
  testing::writeFile(dir.path() / std::string(kExceptionFile), "sentence-end mind 3\n");
  r = run({"lint", dir.path().string()});
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("lint-exceptions.txt: line 1:"), std::string::npos) << r.out;
}

TEST(ContentLintCommand, ShippedContentHasNoFindings) {
  const CommandRun r = run({"lint", LQ_ASSETS_CONTENT_DIR});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  // The count proves that the whole book was read, since an empty or partial one could also have
  // no findings. It must change whenever levels are added or removed.
  EXPECT_NE(r.out.find("636 levels, no findings"), std::string::npos) << r.out;
}

TEST(ContentLintCommand, ContentThatDoesNotLoadFailsWithItsProblems) {
  testing::TempDir dir;
  // An opened array that never closes is enough to stop the load before any rule is checked.
  testing::writeFile(dir.path() / "begin.json", "[");
  const CommandRun r = run({"lint", dir.path().string()});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("begin.json: is not JSON"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("the content does not load"), std::string::npos) << r.out;
}

TEST(ContentLintCommand, UsageErrors) {
  EXPECT_EQ(run({"lint", "a", "b"}).code, 2);
  // A folder that does not exist counts as wrong usage (2), unlike an existing folder with broken
  // content (1).
  EXPECT_EQ(run({"lint", "/no/such/folder"}).code, 2);
  const CommandRun help = run({"lint", "--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("usage: lumenquill-tool content lint [--language CODE] [DIR]"),
            std::string::npos);
}

}  // namespace
}  // namespace lq::content::lint
