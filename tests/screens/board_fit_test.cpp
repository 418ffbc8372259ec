// The quote board on the puzzle screen as drawn: every shipped quote, at every letter size,
// with the clue row on and off, fits between the top controls and the author line with
// nothing overlapping and every letter large enough to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/draw_builder.h"
#include "progress/pref_keys.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "settings/display_settings.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

constexpr float kMinLetter = 14;
// A capital's ink in each reading face, as a share of the font size: its height, and a
// width that holds every capital but the widest two (W and M). Measured on the bold
// faces at 100 px.
struct FaceInk {
  FontFace face;
  const char* name;
  float capHeight;
  float capWidth;
};
constexpr FaceInk kFaces[] = {
    {FontFace::Sans, "sans", 0.73f, 0.72f},
    {FontFace::Serif, "serif", 0.68f, 0.79f},
    {FontFace::Dyslexic, "dyslexic", 0.73f, 0.74f},
};

struct Box {
  float left, top, right, bottom;
  bool overlaps(const Box& o) const {
    // Touching edges are no overlap; a sliver under a hundredth of a pixel is rounding.
    constexpr float e = 0.01f;
    return left + e < o.right && o.left + e < right && top + e < o.bottom && o.top + e < bottom;
  }
  bool contains(float x, float y) const { return x > left && x < right && y > top && y < bottom; }
  bool inside(const Box& o) const {
    return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
  }
};

Box boxOf(const PixelRect& r) {
  return {r.left, r.top, r.left + r.width, r.top + r.height};
}

// The drawn board: field pictures (their underlines are inside them and left out) and the
// ink boxes of the letters (shown letters, typed letters, clue letters, hyphen marks).
struct DrawnBoard {
  std::vector<Box> pictures;
  std::vector<Box> letters;
  float smallestLetter = 1e9f;
  bool otherFace = false;  // some letter not in the face the board was drawn for
};

DrawnBoard drawnBoard(const ScreenObject& quote, const Theme& theme,
                      const FaceInk& ink = kFaces[0]) {
  DrawList list;
  buildDrawList(quote, theme, list);
  DrawnBoard b;
  for (const DrawItem& item : list.items) {
    if (const auto* r = std::get_if<RoundedRectDraw>(&item)) {
      const Box box = boxOf(r->rect);
      if (!b.pictures.empty() && box.inside(b.pictures.back())) continue;  // the underline
      b.pictures.push_back(box);
    } else if (const auto* t = std::get_if<TextDraw>(&item)) {
      const float cx = t->rect.left + t->rect.width / 2;
      const float cy = t->rect.top + t->rect.height / 2;
      const float w = t->size * ink.capWidth, h = t->size * ink.capHeight;
      b.letters.push_back({cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2});
      b.smallestLetter = std::min(b.smallestLetter, t->size);
      if (t->face != ink.face) b.otherFace = true;
    }
  }
  return b;
}

Box drawnBox(const ScreenObject& o) {
  const ScreenObject::Placement p = o.placement();
  const float w = o.rect.width * p.scale, h = o.rect.height * p.scale;
  const float x = kCanvasWidth / 2 + p.centre.x, y = kCanvasHeight / 2 - p.centre.y;
  return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

// What is wrong with one drawn board, or empty.
std::string faultsOf(const DrawnBoard& b, const Box& room) {
  std::string faults;
  const auto say = [&](const std::string& what) {
    if (faults.find(what) == std::string::npos) faults += what + "; ";
  };
  if (b.smallestLetter < kMinLetter) say("letters of " + std::to_string(b.smallestLetter) + " px");
  if (b.otherFace) say("a letter in another face");
  for (const Box& p : b.pictures)
    if (!p.inside(room)) say("a field outside the room");
  for (const Box& l : b.letters)
    if (!l.inside(room)) say("a letter outside the room");
  for (std::size_t i = 0; i < b.pictures.size(); ++i)
    for (std::size_t j = i + 1; j < b.pictures.size(); ++j)
      if (b.pictures[i].overlaps(b.pictures[j])) say("two fields overlap");
  for (std::size_t i = 0; i < b.letters.size(); ++i) {
    const Box& l = b.letters[i];
    for (std::size_t j = i + 1; j < b.letters.size(); ++j)
      if (l.overlaps(b.letters[j])) say("two letters overlap");
    const float cx = (l.left + l.right) / 2, cy = (l.top + l.bottom) / 2;
    for (const Box& p : b.pictures)
      if (l.overlaps(p) && !p.contains(cx, cy)) say("a letter runs into another field");
  }
  return faults;
}

class BoardFitTest : public GameScreensTest {
 protected:
  void play(const content::Chapter& chapter, std::size_t index) {
    auto& record = rt().shared<puzzle::staticData>();
    const content::Level& level = chapter.levels[index];
    record.theme = chapter.theme;
    record.level = static_cast<std::int32_t>(index) + 1;
    record.quote = level.quote;
    record.author = level.author;
    record.redactNum = 99;  // every letter hidden: a clue under each one
    rt().loadScreen(names::kPuzzle);
    game->step(2);  // the load, then the rows fitted into their room
  }
  // Between the bottom of the top controls and the top of the author line.
  Box room() {
    const Box top = drawnBox(game->get(pn::kSize16));
    const Box author = drawnBox(game->get(pn::kSource));
    return {0, top.bottom, kCanvasWidth, author.top};
  }
  puzzle::instantiateInputField& board() {
    return *game->find<puzzle::instantiateInputField>(pn::kBoard);
  }
};

TEST_F(BoardFitTest, EveryShippedQuoteFitsInEveryFaceAtEverySizeWithAndWithoutClues) {
  ASSERT_GT(shipped().levelCount(), 0u);
  start(names::kHub);
  int failures = 0;
  for (const FaceInk& ink : kFaces) {
    for (int size : {16, 22, 30}) {
      for (int clues : {0, 1}) {
        store.setInt(keys::kReadingFont, static_cast<int>(ink.face));
        store.setInt(keys::kSizeOfChar, size);
        store.setInt(keys::kShowFieldsUnder, clues);
        for (const content::Chapter& chapter : shipped().chapters) {
          for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
            play(chapter, i);
            const std::string faults =
                faultsOf(drawnBoard(game->get(pn::kQuote), theme, ink), room());
            if (faults.empty()) continue;
            if (++failures <= 10)
              ADD_FAILURE() << chapter.theme << " " << i + 1 << " in the " << ink.name
                            << " face at size " << size << (clues ? " with clues: " : ": ")
                            << faults;
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// The faults the check is there for, drawn on purpose: the layout of size 30 on a board
// with rows half as far apart puts clue letters into the next row's fields.
TEST_F(BoardFitTest, TheCheckSeesCluesRunningIntoTheNextRow) {
  start(names::kHub);
  store.setInt(keys::kSizeOfChar, 30);
  store.setInt(keys::kShowFieldsUnder, 1);
  const content::Chapter& chapter = shipped().chapters.front();
  auto& record = rt().shared<puzzle::staticData>();
  record.theme = chapter.theme;
  record.level = 1;
  record.quote = "wisdom and patience lead the humble heart";
  record.redactNum = 99;
  rt().loadScreen(names::kPuzzle);
  game->step(2);
  ASSERT_EQ(faultsOf(drawnBoard(game->get(pn::kQuote), theme), room()), "");
  game->get(pn::kCanvas).rect.height = 300;
  board().ChangeCharSize30();
  game->step(2);
  EXPECT_NE(faultsOf(drawnBoard(game->get(pn::kQuote), theme), room()).find("runs into"),
            std::string::npos);
}

// A quote longer than the longest shipped one draws its letters largest on the largest
// size's rows, wrapped wide and shrunk (they stand closest for their letters): chosen
// smallest, it is laid out at that size, while the stored choice and its button stay as
// chosen.
TEST_F(BoardFitTest, ALongQuoteTakesAnotherSizeAndKeepsTheChoice) {
  start(names::kHub);
  store.setInt(keys::kSizeOfChar, 16);
  store.setInt(keys::kShowFieldsUnder, 1);
  const content::Chapter* longest = nullptr;
  std::size_t at = 0;
  for (const content::Chapter& c : shipped().chapters)
    for (std::size_t i = 0; i < c.levels.size(); ++i)
      if (!longest || c.levels[i].quote.size() > longest->levels[at].quote.size())
        longest = &c, at = i;
  ASSERT_NE(longest, nullptr);
  auto& record = rt().shared<puzzle::staticData>();
  record.theme = longest->theme;
  record.level = static_cast<std::int32_t>(at) + 1;
  record.quote = longest->levels[at].quote + " wisdom and patience lead the humble heart";
  record.redactNum = 99;
  rt().loadScreen(names::kPuzzle);
  game->step(2);
  EXPECT_EQ(board().sizeOfChar, 30);
  EXPECT_EQ(board().xChange, 30);
  EXPECT_EQ(store.getInt(keys::kSizeOfChar, 0), 16);
  auto* fonts = game->find<settings::showFontButton>("FontButtons");
  ASSERT_NE(fonts, nullptr);
  EXPECT_EQ(fonts->sizeOfChar, 16);

  // A short quote keeps the chosen size.
  rt().shared<puzzle::staticData>().quote = "be still";
  rt().loadScreen(names::kPuzzle);
  game->step(2);
  EXPECT_EQ(board().sizeOfChar, 16);
}

}  // namespace
}  // namespace lq::screens
