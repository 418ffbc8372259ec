/*
 * Checks that a shelf makes a book pressable once its whole chapter is complete, and that a quote
 * reader pages round its quotes without leaving them. The table at the top calls the page moves as
 * plain functions. The later tests build a headless screen around the real component, wire its
 * labels and buttons by hand, and then look at it by child name. Level strings go into the shared
 * store before the screen opens, because the shelf takes them in on opening.
 */
#include <gtest/gtest.h>

#include "collections/archive_books.h"
#include "collections/archive_rules.h"
#include "collections/journey_archive.h"
#include "platform/widgets.h"
#include "progress/pref_keys.h"
#include "support/headless_fixture.h"

namespace lq::collections {
namespace {

// One move: from page `from` of `total`, the function must land on `to`. The name becomes the
// test's suffix, so it has to be unique and made of letters, digits or underscores.
struct MoveCase {
  const char* name;
  std::int32_t (*move)(std::int32_t, std::int32_t);
  std::int32_t from, total, to;
};

class ReaderMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ReaderMoves, WrapAtTheEnds) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(c.move(c.from, c.total), c.to);
}

// Pages run from 1 to total and a jump is ten pages. 39 goes to 49, but 40 would reach 50, the
// last page, and goes to 1 instead. Backwards, 11 still lands on 1, while 10 would land on 0 and
// wraps to 50. The two limit cases start five away from an end of the int32 range, where plainly
// adding or subtracting ten would overflow before the result could be compared with the total.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderMoves,
    ::testing::Values(MoveCase{"nextFromLast", nextQuoteNum, 50, 50, 1},
                      MoveCase{"nextInside", nextQuoteNum, 7, 50, 8},
                      MoveCase{"previousFromFirst", previousQuoteNum, 1, 50, 50},
                      MoveCase{"previousInside", previousQuoteNum, 2, 50, 1},
                      MoveCase{"jumpNextFrom39", jumpNextNum, 39, 50, 49},
                      MoveCase{"jumpNextOntoTheLastGoesHome", jumpNextNum, 40, 50, 1},
                      MoveCase{"jumpNextFrom45", jumpNextNum, 45, 50, 1},
                      MoveCase{"jumpPreviousFrom11", jumpPreviousNum, 11, 50, 1},
                      MoveCase{"jumpPreviousFrom10", jumpPreviousNum, 10, 50, 50},
                      MoveCase{"oneQuoteNext", nextQuoteNum, 1, 1, 1},
                      MoveCase{"oneQuotePrevious", previousQuoteNum, 1, 1, 1},
                      MoveCase{"jumpNextAtTheIntLimit", jumpNextNum, INT32_MAX - 5, INT32_MAX, 1},
                      MoveCase{"jumpPreviousAtTheIntLimit", jumpPreviousNum, INT32_MIN + 5,
                               INT32_MAX, INT32_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> numbered(const std::string& prefix, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i + 1));
  return out;
}

Button& addButton(ScreenObject& root, const std::string& name, float x) {
  ScreenObject& o = root.addChild(name);
  o.rect = {x, -300, 70, 60};
  o.addComponent<Image>("button");
  return o.addComponent<Button>();
}

class ArchiveTest : public lq::testing::HeadlessTest {
 protected:
  // Each book's button is found later by its theme name and its counter by the theme plus "Count",
  // so these strings must match the ones the tests look up.
  void openShelf() {
    startWith({{"shelf",
                [this](ScreenObject& root) {
                  auto& s = root.addChild("Shelf").addComponent<archiveBooks>();
                  float x = -200;
                  for (const char* theme : {"mind", "resolve", "spirit", "iqra", "dawn"}) {
                    s.books.push_back(
                        {theme, &addButton(root, theme, x),
                         &root.addChild(std::string(theme) + "Count").addComponent<TextLabel>()});
                    x += 80;
                  }
                }}},
              &store);
  }
  // A reader holding `quotes` quotes, announcing `total`.
  void openReader(int quotes, int total, int start = 1) {
    // The counts are captured by value, so the builder does not depend on this function's
    // parameters still existing when it runs. `quotes` sizes the arrays while `total` is just what
    // the reader is told, which lets the authoring cases make the two disagree.
    startWith({{"reader",
                [=, this](ScreenObject& root) {
                  auto& r = root.addChild("Reader").addComponent<journeyArchive>();
                  r.quotes = numbered("quote ", quotes);
                  r.authors = numbered("author ", quotes);
                  r.totalQuoteNumber = total;
                  r.quoteNum = start;
                  r.nextButton = &addButton(root, "Next", 60);
                  r.previousButton = &addButton(root, "Previous", -60);
                  r.jumpForward = &addButton(root, "JumpForward", 150);
                  r.jumpBack = &addButton(root, "JumpBack", -150);
                  r.textQuote = &root.addChild("Quote").addComponent<TextLabel>();
                  r.authorName = &root.addChild("Author").addComponent<TextLabel>();
                  r.num = &root.addChild("Num").addComponent<TextLabel>();
                }}},
              &store);
  }
  // The lookup result is used unchecked, so the named object must be on the open screen.
  bool pressable(const char* name) { return game->find<Button>(name)->interactable(); }
  std::string text(const char* name) { return game->find<TextLabel>(name)->text; }

  MemoryPrefs store;
};

TEST_F(ArchiveTest, ABookOpensOnlyOnceItsWholeChapterIsComplete) {
  store.setText(keys::kMindLevel, std::string(49, '1') + "0");
  store.setText(keys::kResolveLevel, std::string(50, '1'));
  // Places after the chapter's length are not counted, missing ones count as '0'.
  store.setText(keys::kSpiritLevel, std::string(49, '1') + "01111");
  store.setText(keys::kIqraLevel, std::string(50, '1'));
  // Dawn's chapter has 18 places, so 18 set ones complete it, while the 50 set ones above are half
  // of what iqra needs.
  store.setText(keys::kDawnLevel, std::string(18, '1'));
  openShelf();
  EXPECT_FALSE(pressable("mind"));
  EXPECT_EQ(text("mindCount"), "49/50");
  EXPECT_TRUE(pressable("resolve"));
  EXPECT_FALSE(pressable("spirit"));
  EXPECT_FALSE(pressable("iqra")) << "a chapter of 100 needs all 100";
  EXPECT_EQ(text("iqraCount"), "50/100");
  EXPECT_TRUE(pressable("dawn"));

  store.setText(keys::kMindLevel, std::string(50, '1'));
  // Writing to the store is not enough: the shelf has to be opened again to take in the new
  // string.
  game->runtime().loadScreen("shelf");
  game->step();
  EXPECT_TRUE(pressable("mind")) << "the 50th level counts the next time the shelf opens";
}

TEST_F(ArchiveTest, TheReaderShowsQuotesAsAuthoredAndPagesAround) {
  openReader(50, 50);
  EXPECT_EQ(text("Num"), "1/50");
  EXPECT_EQ(text("Quote"), "quote 1");
  EXPECT_EQ(text("Author"), "author 1");
  ASSERT_TRUE(game->tap("Previous"));
  EXPECT_EQ(text("Num"), "50/50");
  EXPECT_EQ(text("Quote"), "quote 50");
  // Next wraps from 50 to 1, and the jump then gives 11.
  ASSERT_TRUE(game->tap("Next"));
  ASSERT_TRUE(game->tap("JumpForward"));
  EXPECT_EQ(text("Num"), "11/50");
  // The first jump goes from 11 to 1; the second would fall below 1 and wraps to 50.
  ASSERT_TRUE(game->tap("JumpBack"));
  ASSERT_TRUE(game->tap("JumpBack"));
  EXPECT_EQ(text("Num"), "50/50");
}

// `errors` is how many log errors the case must produce: one where the announced total exceeds the
// quotes held, none otherwise.
struct AuthoringCase {
  const char* name;
  int quotes, total, start;
  const char* num;
  int errors;
};

// ArchiveTest is already a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second ::testing::Test base.
class ReaderAuthoring : public ArchiveTest, public ::testing::WithParamInterface<AuthoringCase> {};

// Whatever the reader was given, it never reads past its arrays.
TEST_P(ReaderAuthoring, KeepsWithinItsQuotes) {
  const AuthoringCase& c = GetParam();
  openReader(c.quotes, c.total, c.start);
  game->log().expectErrors(static_cast<std::size_t>(c.errors));
  EXPECT_EQ(text("Num"), c.num);
  // By the move rules above, ten quotes from page 1 go to 2, then 12 is past the end and gives 1,
  // then back to 10, and the last jump would reach 0 and gives 10 again.
  for (const char* b : {"Next", "JumpForward", "Previous", "JumpBack"}) {
    game->find<Button>(b)->press();
  }
  if (c.quotes == 0) {
    EXPECT_EQ(text("Quote"), journeyArchive::kNoQuotes);
    EXPECT_FALSE(pressable("Next"));
  }
}

// The number after the slash is the count of quotes held, whatever is announced: ten held show as
// 10 whether 50 or 3 was announced. The starting page is pulled into that range, so 400 becomes 10
// and -3 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderAuthoring,
    ::testing::Values(AuthoringCase{"moreAnnouncedThanHeld", 10, 50, 1, "1/10", 1},
                      AuthoringCase{"fewerAnnouncedThanHeld", 10, 3, 1, "1/10", 0},
                      AuthoringCase{"startPastTheEnd", 10, 10, 400, "10/10", 0},
                      AuthoringCase{"startBelowOne", 10, 10, -3, "1/10", 0},
                      AuthoringCase{"noContent", 0, 50, 1, "0/0", 1},
                      AuthoringCase{"nothingAtAll", 0, 0, 1, "0/0", 0},
                      AuthoringCase{"announcedAtTheIntLimit", 5, INT32_MAX, 1, "1/5", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lq::collections
