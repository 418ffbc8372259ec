#include "puzzle/word_mode.h"

#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/utf8.h"
#include "puzzle/field_name.h"
#include "puzzle/keyboard_handler.h"
#include "puzzle/keyboard_stop.h"
#include "puzzle/puzzle_screen.h"
#include "puzzle/scripted_random.h"
#include "puzzle/word_layout.h"
#include "support/headless_fixture.h"

namespace lq::puzzle {
namespace {

using wordmode::Word;

std::vector<std::string> texts(const std::vector<Word>& words) {
  std::vector<std::string> out;
  for (const Word& w : words)
    out.push_back(utf8::encode(w.text) + "@" + std::to_string(w.position));
  return out;
}

TEST(WordModeRules, WordsAreSplitAtSpacesAndLongWordsIntoRowPieces) {
  const struct {
    const char* quote;
    std::vector<std::string> words;
  } cases[] = {
      {"IN HIM, HOPE", {"IN@0", "HIM,@3", "HOPE@8"}},
      {"  IN   HIM  ", {"IN@0", "HIM@3"}},  // leading, doubled and trailing spaces
      {"", {}},
      {"   ", {}},
      {"ABCDEFGHIJKL", {"ABCDEFGHIJKL@0"}},  // twelve: one row
      {"ABCDEFGHIJKLM", {"ABCDEFGHIJKL@0", "M@12"}},
      {"A ABCDEFGHIJKLMNOPQRSTUVWXYZA B",
       {"A@0", "ABCDEFGHIJKL@2", "MNOPQRSTUVWX@14", "YZA@26", "B@30"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(texts(wordmode::quoteWords(utf8::decode(c.quote))), c.words) << c.quote;
  }
}

TEST(WordModeRules, MaskingHidesOnlyLettersAndNeverTheLastOfALongerWord) {
  const struct {
    const char* word;
    std::vector<int> picks;
    const char* masked;
  } cases[] = {
      {"A", {0}, "*"},                               // a one-letter word always goes
      {"IN", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "*N"},  // only the first of two
      {"HIM,", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, "HI*,"},
      {"...", {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, "..."},  // no letter to hide
      {"LOOK", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, "L**K"},
      {"\xC3\x89T\xC3\x89", {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, "\xC3\x89*\xC3\x89"},  // É stays
  };
  for (const auto& c : cases) {
    testing::ScriptedRandom random(c.picks);
    EXPECT_EQ(utf8::encode(wordmode::maskWord(utf8::decode(c.word), random)), c.masked) << c.word;
    EXPECT_EQ(random.calls, 10);
  }
}

TEST(WordModeRules, SmallQuoteStartsAWordOnANewRowRatherThanSplitIt) {
  const auto words = wordmode::quoteWords(U"ABCDE FGHIJ KL");
  const auto places = wordmode::layoutSmallQuote(words);
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0][4].x, 140);
  // The second word would end at 215 + 140 = 355: it fits; the third starts at 430.
  EXPECT_EQ(places[1][0].x, 215);
  EXPECT_EQ(places[1][0].y, 0);
  EXPECT_EQ(places[2][0].x, 0);
  EXPECT_EQ(places[2][0].y, -40);
  // A full row of twelve after another word moves down whole.
  const auto full = wordmode::layoutSmallQuote(wordmode::quoteWords(U"A ABCDEFGHIJKL"));
  EXPECT_EQ(full[1][0].y, -40);
  EXPECT_EQ(full[1][11].x, 385);
}

TEST(WordModeRules, LargeWordIsCentredAndDrawnCloserWhenWide) {
  EXPECT_EQ(wordmode::largeOffsets(3, 440), (std::vector<float>{-50, 0, 50}));
  const auto twelve = wordmode::largeOffsets(12, 480);
  EXPECT_FLOAT_EQ(twelve[1] - twelve[0], 40);
  EXPECT_FLOAT_EQ(twelve.front(), -twelve.back());
  EXPECT_TRUE(wordmode::largeOffsets(0, 440).empty());
}

// The quote the way the small quote shows it: the words with single spaces, the pieces of
// a long word joined again.
std::string joinedWords(const std::string& quote) {
  std::u32string out;
  for (const Word& w : wordmode::quoteWords(utf8::decode(quote))) {
    if (w.position > out.size()) out.push_back(U' ');
    out += w.text;
  }
  return utf8::encode(out);
}

// A word-by-word screen as the game authors it, with the puzzle keyboard.
class WordModeTest : public lq::testing::HeadlessTest {
 protected:
  // An empty quote keeps the built-in one. Picks script the masking.
  void start(const std::string& quote, std::vector<int> picks = {}) {
    ScreenList list;
    list.add("w", [this, quote](ScreenObject& root) {
      keyboard = &addKeyboard(root);
      ScreenObject& small = root.addChild("Small");
      ScreenObject& smallTemplate = small.addChild("SmallField");
      smallTemplate.rect = {-190, 300, 30, 36};
      smallTemplate.addComponent<TextField>().placeholder = "_";
      ScreenObject& large = root.addChild("Large");
      ScreenObject& largeTemplate = large.addChild("LargeField");
      largeTemplate.rect = {0, -30, 44, 60};
      largeTemplate.addComponent<Image>("field");
      largeTemplate.addComponent<keyboardStop>();
      largeTemplate.addComponent<onSelectLevel2>();
      largeTemplate.addComponent<AudioSource>();
      largeTemplate.setShown(false);
      board = &root.addChild("Board").addComponent<instantiateInputLevel2>();
      board->inputField = &smallTemplate;
      board->original = &largeTemplate;
      board->parent = &large;
      board->smallParent = &small;
      board->keyboard = keyboard;
      board->onFinished.add([this] { ++finishedCount; });
      auto& mode = root.addChild("Content").addComponent<ContentLevel2>();
      mode.instantiateInput = board;
      if (!quote.empty()) mode.setQuote(quote);
      content = &mode;
    });
    finishedCount = 0;
    game = std::make_unique<headless::HeadlessGame>(std::move(list));
    game->random().script(std::move(picks));
    ASSERT_TRUE(game->start("w"));
  }

  // Types the right letter into the first empty field to type in, by tapping it and its key
  // (or by the hardware keyboard). False when there was none.
  bool typeNext(bool hardware = false) {
    for (TextField* f : board->fields) {
      if (!f->editable() || !f->text().empty()) continue;
      EXPECT_TRUE(game->tap(f->owner())) << f->owner().name();
      const char32_t letter = correctCharacter(f->owner().name());
      if (hardware) {
        game->key({KeyEvent::Key::Letter, letter});
        game->step();
      } else {
        EXPECT_TRUE(game->tap(names::keyName(static_cast<char>(letter))));
      }
      return true;
    }
    return false;
  }
  // Plays to the end; the number of letters typed, or -1 when it did not end within
  // one letter per character of the quote.
  int playToTheEnd(bool hardware = false) {
    const int bound = static_cast<int>(board->corText.size()) + 1;
    for (int typed = 0; typed <= bound; ++typed) {
      if (board->finished()) return typed;
      if (!typeNext(hardware)) return -1;
    }
    return -1;
  }
  std::string smallQuoteShown() {
    std::string out;
    std::int64_t last = -1;
    for (TextField* f : shownSmallFields()) {
      const auto pos = positionNumber(f->owner().name());
      if (last >= 0 && pos && *pos > last + 1) out += ' ';
      out += f->text();
      last = pos.value_or(last);
    }
    return out;
  }
  std::vector<TextField*> shownSmallFields() {
    std::vector<TextField*> out;
    for (ScreenObject* o : game->get("Small").children()) {
      if (o->name() == "SmallField" || !o->shownSelf()) continue;
      if (auto* f = o->getComponent<TextField>()) out.push_back(f);
    }
    return out;
  }
  std::size_t liveLargeFields() {
    std::size_t n = 0;
    for (ScreenObject* o : game->get("Large").children()) n += o->name() != "LargeField";
    return n;
  }

  keyboardHandler* keyboard = nullptr;
  instantiateInputLevel2* board = nullptr;
  ContentLevel2* content = nullptr;
  int finishedCount = 0;
};

TEST_F(WordModeTest, TheBuiltInQuoteIsPlayedToTheEndByTapsAndByKeys) {
  for (bool hardware : {false, true}) {
    start("");
    EXPECT_EQ(content->quote, "IN HIM, HOPE IS NEVER DEAD. IN HIM, LOVE IS NEVER LOST.");
    EXPECT_EQ(game->get("SmallField").shownSelf(), false);
    const std::size_t words = board->listofArrayFields.size();
    ASSERT_GT(words, 0u);
    EXPECT_GE(playToTheEnd(hardware), static_cast<int>(words));
    EXPECT_TRUE(board->finished());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(smallQuoteShown(), content->quote);
    game->step();
    EXPECT_EQ(liveLargeFields(), 0u);
    EXPECT_EQ(game->audio().oneShotCount("completed"), words);
    game.reset();
  }
}

TEST_F(WordModeTest, EveryQuoteEndsWithinOneLetterPerCharacter) {
  const char* quotes[] = {
      "Jesus wept.",
      "  Pray   without ceasing.  ",               // leading, doubled spaces
      "... !!! ---",                               // only punctuation
      "ABCDEFGHIJKLMNOPQRSTUVWXYZA is one word",   // 27 letters
      "Unchangeableness and incomprehensibility",  // longer than a row
      "G\xFF\xFE"
      "D IS \xC3\xA9l\xC3\xA8ve",                             // malformed UTF-8, accents
      "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z",  // many one-letter words
      "",
  };
  for (const char* q : quotes) {
    start(q);
    const std::string quote = content->quote;
    const int typed = playToTheEnd(false);
    EXPECT_GE(typed, 0) << q;
    EXPECT_TRUE(board->finished()) << q;
    EXPECT_EQ(finishedCount, 1) << q;
    // The small quote shows the whole quote with single spaces.
    EXPECT_EQ(smallQuoteShown(), joinedWords(quote)) << q;
    finishedCount = 0;
    game.reset();
  }
}

TEST_F(WordModeTest, AWordWithoutLettersStaysShownAndIsNeverPresented) {
  start("... IN");
  // "..." has nothing to hide; "IN" always loses its I.
  ASSERT_EQ(board->listofArrayFields.size(), 1u);
  EXPECT_EQ(smallQuoteShown(), "...");
  ASSERT_EQ(board->fields.size(), 2u);
  EXPECT_EQ(board->fields[0]->owner().name(), "*I4ORI");
  EXPECT_EQ(board->fields[1]->owner().name(), "NN5ORI");
  EXPECT_EQ(board->fields[1]->text(), "N");
  EXPECT_FALSE(board->fields[1]->editable());
}

TEST_F(WordModeTest, AHiddenLetterTwiceIsCompletedByTypingItOnce) {
  start("look", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2});
  ASSERT_EQ(board->fields.size(), 4u);
  EXPECT_EQ(board->Redactedtext, U"L**K");
  // The first place to type has focus at once; the keyboard types into it.
  EXPECT_TRUE(board->fields[1]->focused());
  game->key({KeyEvent::Key::Letter, U'O'});
  game->step();
  EXPECT_TRUE(board->finished());
  EXPECT_EQ(game->audio().oneShotCount("keyLetter"), 1u);  // the linked place is silent
  EXPECT_EQ(game->audio().oneShotCount("completed"), 1u);
}

TEST_F(WordModeTest, AWrongLetterIsRefusedSilentlyAndTheRightOneStays) {
  start("IN");
  TextField* first = board->fields[0];
  ASSERT_TRUE(first->focused());
  ASSERT_TRUE(game->tap(names::keyName('Q')));
  EXPECT_EQ(first->text(), "");
  EXPECT_EQ(game->audio().oneShotCount("keyLetter"), 0u);
  EXPECT_FALSE(board->finished());
  // Lower case typed on a hardware keyboard is taken as its capital.
  EXPECT_EQ(board->MyValidate(U'i', *first), U'I');
}

TEST_F(WordModeTest, AFilledPlaceKeepsItsLetterWhenAnotherIsTyped) {
  start("ANNO", {0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
  ASSERT_EQ(board->Redactedtext, U"**NO");
  // Fill one place with the hint, then type a wrong letter into it: it keeps the hint.
  TextField* first = nullptr;
  for (TextField* f : board->fields) {
    if (f->editable()) {
      first = f;
      break;
    }
  }
  ASSERT_NE(first, nullptr);
  board->getHints();
  const std::string letter = first->text();
  ASSERT_FALSE(letter.empty());
  keyboard->selected.reset(first);
  keyboard->put("Z");
  EXPECT_EQ(first->text(), letter);
}

TEST_F(WordModeTest, HintsFillTheFirstEmptyPlaceWithItsSoundAndCostNothing) {
  start("");
  const std::size_t words = board->listofArrayFields.size();
  int hints = 0;
  while (!board->finished() && hints < 200) {
    board->getHints();
    ++hints;
  }
  EXPECT_TRUE(board->finished());
  EXPECT_LE(hints, static_cast<int>(board->corText.size()));
  EXPECT_EQ(game->audio().oneShotCount("completed"), words);
  EXPECT_GE(game->audio().oneShotCount("keyLetter"), words);
  // On a finished mode a hint does nothing.
  board->getHints();
}

TEST_F(WordModeTest, SoundsStayQuietWhileEffectsAreOff) {
  start("");
  game->prefs().setInt("FxMuted", 1);
  while (!board->finished()) board->getHints();
  EXPECT_EQ(game->audio().oneShotCount("keyLetter"), 0u);
  EXPECT_EQ(game->audio().oneShotCount("completed"), 0u);
}

TEST_F(WordModeTest, FocusMarksTheFieldsOfItsLetter) {
  start("BABAX", {0, 1, 0, 1, 0, 1, 0, 1, 0, 1});  // B and A hidden at 0 and 1
  ASSERT_EQ(board->Redactedtext, U"**BAX");
  auto sprite = [&](std::size_t i) {
    return board->fields[i]->owner().getComponent<Image>()->sprite;
  };
  board->fields[1]->select();  // an A
  EXPECT_EQ(sprite(0), "field");
  EXPECT_EQ(sprite(1), "fieldSelect");
  EXPECT_EQ(sprite(2), "");  // the shown B
  EXPECT_EQ(sprite(3), "");  // the shown A has another letter key ("AA"), no picture
  EXPECT_EQ(keyboard->selected.get(), board->fields[1]);
  rt().focus().clear();
  EXPECT_EQ(sprite(1), "field");
}

}  // namespace
}  // namespace lq::puzzle
