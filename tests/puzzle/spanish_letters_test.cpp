// Letters beyond A-Z: Ñ is a letter and a key of its own; the accented vowels Á É Í Ó Ú Ü
// are typed with their base letter, linked with it as one letter, and each place shows its
// own form once restored.
#include <gtest/gtest.h>

#include "platform/utf8.h"
#include "puzzle/entry_model.h"
#include "puzzle/field_name.h"
#include "puzzle/kept_board.h"
#include "puzzle/letters.h"
#include "scripted_random.h"

namespace lq::puzzle {
namespace {

using testing::ScriptedRandom;

// A Spanish board with every letter hidden.
struct SpanishBoard {
  explicit SpanishBoard(const char* quote, Language language = Language::Spanish) {
    ScriptedRandom random;
    record.quote = quote;
    record.redactNum = 99;
    record.language = language;
    redaction = redact(boardText(quote), 99, random, keyLetters(language));
    layout = layoutBoard(redaction.Redactedtext, {480, 800, 22, 22});
  }
  EntryModel model() const { return EntryModel(redaction, layout, record); }
  staticData record;
  Redaction redaction;
  BoardLayout layout;
};

std::string shown(const EntryModel& m) {
  std::string out;
  for (const ModelField& f : m.fields()) out += f.text.empty() ? "_" : f.text;
  return out;
}

// Types `keys` one after the other into the first field of each letter's places.
void typeEach(EntryModel& m, std::u32string_view keys) {
  for (char32_t k : keys) {
    for (std::size_t i = 0; i < m.fields().size(); ++i) {
      const ModelField& f = m.fields()[i];
      if (f.editability == Editability::Editable && f.text.empty()) {
        m.select(i);
        break;
      }
    }
    m.put(k);
  }
}

struct WordCase {
  const char* name;
  const char* word;
  const char* hiddenLetters;  // the key letters hidden, alphabetical, Ñ after N
  std::u32string_view typed;  // keys typed, each into the first empty place
  const char* after;          // what the board shows then
  bool solved;
};

void PrintTo(const WordCase& c, std::ostream* os) {
  *os << c.name;
}

class SpanishWords : public ::testing::TestWithParam<WordCase> {};

TEST_P(SpanishWords, BoardRules) {
  const WordCase& c = GetParam();
  const SpanishBoard b(c.word);
  EXPECT_EQ(b.redaction.hiddenText.letters(), c.hiddenLetters);
  EntryModel m = b.model();
  typeEach(m, c.typed);
  EXPECT_EQ(shown(m), c.after);
  EXPECT_EQ(m.allCorrect(), c.solved);
  EXPECT_EQ(m.solveCount() > 0, c.solved);
  EXPECT_TRUE(m.linkedFieldsAgree());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpanishWords,
    ::testing::Values(
        // Ñ is its own letter: N does not fill it, and it does not fill N.
        WordCase{"EnyeIsItsOwnLetter", "niño", "INÑO", U"NIÑO", "NIÑO", true},
        WordCase{"NDoesNotRestoreEnye", "niño", "INÑO", U"NINO", "NINO", false},
        WordCase{"EnyeAfterN", "año", "AÑO", U"AÑO", "AÑO", true},
        // Á is typed with A, linked with the plain A, and shows its accent where it stands.
        WordCase{"AcuteLinkedWithBase", "mamá", "AM", U"MA", "MAMÁ", true},
        WordCase{"EveryVowel", "Él está aquí: así oró Jesús", "AEIJLOQRSTU", U"ELSTAQUIORJ",
                 "ÉLESTÁAQUÍ:ASÍORÓJESÚS", true},
        // Ü goes with U too (and with Ú).
        WordCase{"DiaeresisLinkedWithU", "vergüenza", "AEGNRUVZ", U"VERGUNZA", "VERGÜENZA", true},
        WordCase{"WrongLetterShowsAsTyped", "mamá", "AM", U"ME", "MEME", false}));

TEST(SpanishLetters, KeysAndFolding) {
  // Key letters, and what is typed with which key.
  EXPECT_TRUE(isKeyLetter(kEnye));
  EXPECT_FALSE(isKeyLetter(U'\u00C1'));
  EXPECT_TRUE(isLetter(U'\u00C1'));
  EXPECT_TRUE(isLetter(U'\u00DC'));
  EXPECT_FALSE(isLetter(U'\u00BF'));  // ¿
  EXPECT_FALSE(isLetter(utf8::kReplacement));
  EXPECT_EQ(keyLetter(U'\u00DC'), U'U');
  EXPECT_EQ(keyLetter(kEnye), kEnye);
  // Names keep the accented letter, keys fold it.
  const std::string acute = fieldName(kMasked, U'\u00C1', 3);
  EXPECT_EQ(acute, "*Á3");
  EXPECT_EQ(correctCharacter(acute), U'\u00C1');
  EXPECT_EQ(letterKey(acute), "*A");
  EXPECT_EQ(letterKey(fieldName(kMasked, kEnye, 3)), "*Ñ");
  EXPECT_EQ(letterKey(fieldName(kMasked, U'N', 3)), "*N");
  EXPECT_EQ(shownLetter(U'\u00C1', "A"), "Á");
  EXPECT_EQ(shownLetter(U'A', "Á"), "A");
  EXPECT_EQ(shownLetter(U'\u00C1', "E"), "E");
  EXPECT_EQ(shownLetter(kEnye, "N"), "N");
  EXPECT_EQ(shownLetter(U'\u00C1', ""), "");
  EXPECT_EQ(keyText("Ú"), "U");
  EXPECT_EQ(keyText("Ñ"), "Ñ");
}

TEST(SpanishLetters, EnglishKeyboardLeavesEnyeShown) {
  // An English keyboard has no Ñ: a Ñ in an English quote stays shown like a mark, and
  // its accented vowels are still typed with their base letters.
  const SpanishBoard b("Señor José", Language::English);
  EXPECT_EQ(b.redaction.hiddenText.letters(), "EJORS");
  EntryModel m = b.model();
  typeEach(m, U"SEORJ");
  EXPECT_EQ(shown(m), "SEÑORJOSÉ");
  EXPECT_TRUE(m.allCorrect());
}

TEST(SpanishLetters, KeyboardSetsPerLanguage) {
  EXPECT_EQ(keyLetters(Language::English).letters(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(keyLetters(Language::Spanish).letters(), "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
  KeyStates spanish(keyLetters(Language::Spanish));
  EXPECT_EQ(spanish.getNumberOfActiveKeys(), 27);
  EXPECT_TRUE(spanish.disableKey(U'\u00C1'));  // an Á's hint takes A's key
  EXPECT_FALSE(spanish.isEnabled(U'A'));
  EXPECT_TRUE(spanish.disableKey(kEnye));
  EXPECT_EQ(spanish.disabledLetters(), "AÑ");
  KeyStates english;
  EXPECT_EQ(english.getNumberOfActiveKeys(), 26);
  EXPECT_FALSE(english.disableKey(kEnye)) << "no such key";
  EXPECT_EQ(english.getNumberOfActiveKeys(), 26);
}

TEST(SpanishLetters, FurtherKeysIncludeEnyeInItsPlace) {
  // Absent letters' keys go in alphabetical order, Ñ after N.
  staticData r;
  r.disApparentKeys = true;
  r.noOfkeysToDis = 15;
  r.language = Language::Spanish;
  KeyStates keys(keyLetters(Language::Spanish));
  LetterSet apparent;
  LetterSet hidden;
  hidden.insert(U'Z');
  applyKeyRestrictions(U"*", hidden, apparent, r, keys);
  EXPECT_EQ(keys.disabledLetters(), "ABCDEFGHIJKLMNÑ");
}

TEST(SpanishLetters, KeptBoardKeepsEnyeAndAccents) {
  const std::u32string text = boardText("año más");  // A Ñ O _ M Á S
  // A and Á both hidden (one letter), Ñ hidden; the player typed A and Ñ.
  const KeptBoard b{3, quoteCheck(text), {0, 1, 5}, "AÑA"};
  const KeptBoardRead read = readKeptBoard(encodeKeptBoard(b), 3, text);
  ASSERT_TRUE(read.board) << read.problem;
  EXPECT_EQ(*read.board, b);
  // The plain and accented A disagree: damaged.
  EXPECT_FALSE(
      readKeptBoard(encodeKeptBoard({3, quoteCheck(text), {0, 1, 5}, "AÑE"}), 3, text).board);
  // Half a Ñ is no state.
  EXPECT_FALSE(readKeptBoard(encodeKeptBoard({3,
                                              quoteCheck(text),
                                              {0, 1, 5},
                                              "A\xC3"
                                              "A"}),
                             3, text)
                   .board);
  // Hiding A leaves no Á shown.
  EXPECT_FALSE(readKeptBoard(encodeKeptBoard({3, quoteCheck(text), {0}, "A"}), 3, text).board);
}

TEST(SpanishLetters, MalformedUtf8NeverBreaksTheBoard) {
  // A cut Ñ (C3 without its second byte) and a stray continuation byte: each is one shown
  // U+FFFD, never hidden, never linked with a letter, and the letters around still solve.
  const SpanishBoard b("a\xC3 \x91z");
  EXPECT_EQ(b.redaction.hiddenText.letters(), "AZ");
  EntryModel m = b.model();
  typeEach(m, U"AZ");
  EXPECT_EQ(shown(m), "A\xEF\xBF\xBD\xEF\xBF\xBDZ");
  EXPECT_TRUE(m.allCorrect());
  EXPECT_EQ(letterKey("*\xC3"), "*\xC3");  // a name cut short keeps its bytes
  EXPECT_EQ(keyText("\xC3"), "\xC3");
  EXPECT_EQ(shownLetter(U'A', "\xC3"), "\xC3");
  EXPECT_EQ(utf8::firstMalformed("a\xC3 \x91z"), std::optional<std::size_t>(1));
  EXPECT_EQ(utf8::firstMalformed("añ"), std::nullopt);
}

}  // namespace
}  // namespace lq::puzzle
