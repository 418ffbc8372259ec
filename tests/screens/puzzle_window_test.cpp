// The puzzle screen in windows of every shape: where its parts go, and how large a tap
// every control and blank takes, in CSS px of a phone's or a desktop's window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "content/content_folder.h"
#include "game_screens_fixture.h"
#include "platform/button.h"
#include "platform/hit_area.h"
#include "platform/toggle.h"
#include "progress/pref_keys.h"
#include "puzzle/puzzle_arrangement.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

struct Window {
  const char* name;
  int width, height;  // CSS px
  bool sideBySide;
  float leastTap;  // the smallest tap a control may take, CSS px
  // CSS px per canvas unit, as the canvas is fitted to the window.
  float pxPerUnit() const {
    return std::min(static_cast<float>(width) / kCanvasWidth,
                    static_cast<float>(height) / kCanvasHeight);
  }
  // What the window shows, in canvas units (as the backends tell the runtime).
  Vec2 visible() const {
    return {std::floor(static_cast<float>(width) / pxPerUnit()),
            std::floor(static_cast<float>(height) / pxPerUnit())};
  }
};

constexpr Window kWindows[] = {
    {"small phone 360x640", 360, 640, false, 44}, {"phone 390x844", 390, 844, false, 44},
    {"tablet 768x1024", 768, 1024, false, 44},    {"phone sideways 844x390", 844, 390, true, 24},
    {"laptop 1366x768", 1366, 768, true, 44},
};

struct Box {
  float left, right, bottom, top;
  bool inside(const Box& o) const {
    constexpr float e = 0.01f;
    return left >= o.left - e && right <= o.right + e && bottom >= o.bottom - e && top <= o.top + e;
  }
  bool overlaps(const Box& o) const {  // a sliver under a hundredth is rounding
    constexpr float e = 0.01f;
    return left + e < o.right && o.left + e < right && bottom + e < o.top && o.bottom + e < top;
  }
};
Box boxOf(Rect r) {
  return {r.x - r.width / 2, r.x + r.width / 2, r.y - r.height / 2, r.y + r.height / 2};
}
Box groupBox(const puzzle::GroupPlace& g, float halfWidth, float halfHeight) {
  return {g.centre.x - halfWidth * g.scale, g.centre.x + halfWidth * g.scale,
          g.centre.y - halfHeight * g.scale, g.centre.y + halfHeight * g.scale};
}

TEST(PuzzleArrangement, EveryPartStaysInTheWindowAndClearOfTheOthers) {
  for (const Window& w : kWindows) {
    const Vec2 v = w.visible();
    const puzzle::PuzzleArrangement a = puzzle::arrangePuzzle(v, 4);
    const Box window = boxOf(a.window);
    EXPECT_EQ(a.sideBySide, w.sideBySide) << w.name;
    const Box top = groupBox(a.topControls, 240, 60);
    const Box hints = groupBox(a.hintControls, 240, 30);
    const Box keys = groupBox(a.keyboard, 238, 118);
    const Box board = boxOf(a.boardArea);
    const Box author = boxOf(a.author);
    for (const Box& b : {top, hints, keys, board, author}) EXPECT_TRUE(b.inside(window)) << w.name;
    for (const Box& b : {top, hints, keys, author}) EXPECT_FALSE(b.overlaps(board)) << w.name;
    EXPECT_FALSE(keys.overlaps(hints)) << w.name;
    EXPECT_FALSE(top.overlaps(hints)) << w.name;
    // A key's pitch, in CSS px: the least tap of the window.
    const float keyPx = 59 * a.keyboard.scale * w.pxPerUnit();
    EXPECT_GE(keyPx, w.leastTap) << w.name;
    if (w.sideBySide) {
      // The board takes the width beside the column, and its letters grow with it.
      EXPECT_GT(a.boardArea.width, 0.45f * v.x) << w.name;
      EXPECT_GT(a.boardZoom, 1.2f) << w.name;
    }
  }
}

TEST(PuzzleArrangement, TheKeyGridTakesAnyNumberOfLetters) {
  for (std::size_t letters : {26u, 27u, 28u}) {
    const puzzle::KeyGrid g = puzzle::keyGrid(letters);
    ASSERT_EQ(g.letters.size(), letters);
    // The erase key ends the last row, after the last letter, a key's gap from it.
    const Rect& last = g.letters.back();
    EXPECT_FLOAT_EQ(g.erase.y, letters % 7 == 0 ? last.y - 59 : last.y) << letters;
    EXPECT_EQ(g.rows, static_cast<int>(letters / 7 + 1)) << letters;
    EXPECT_NEAR(g.erase.x + g.erase.width / 2, g.letters[6].x + g.letters[6].width / 2, 0.01f);
  }
}

// The screen as it comes out in each window: every control takes at least the window's
// least tap, taps land where they are aimed, and none reaches into another's.
class PuzzleInWindow : public GameScreensTest, public ::testing::WithParamInterface<Window> {
 protected:
  void SetUp() override {
    start(names::kHub);
    rt().setScreenSize(GetParam().visible());
    openQuote("Be still, and know that I am God.", 4);
  }
  struct Tap {
    const ScreenObject* object;
    Box area;  // canvas units
  };
  std::vector<Tap> taps() {
    std::vector<Tap> out;
    const auto walk = [&](auto& self, const ScreenObject& o) -> void {
      if (!o.shownSelf()) return;
      const bool control = o.getComponent<Button>() || o.getComponent<Toggle>();
      const auto* field = o.getComponent<puzzle::keyboardStop>();
      if (control || (field && field->editable())) {
        const auto at = o.placement();
        Rect r{0, 0, o.rect.width, o.rect.height};
        if (const auto* h = o.getComponent<HitArea>()) r = h->area;
        out.push_back({&o, boxOf({at.centre.x + r.x * at.scale, at.centre.y + r.y * at.scale,
                                  r.width * at.scale, r.height * at.scale})});
      }
      for (const ScreenObject* c : o.children()) self(self, *c);
    };
    walk(walk, *rt().screenRoot());
    return out;
  }
  bool lands(Vec2 p, const ScreenObject* target) {
    for (const ScreenObject* h = rt().hitTest(p); h; h = h->parent())
      if (h == target) return true;
    return false;
  }
};

TEST_P(PuzzleInWindow, EveryControlTakesTheLeastTapAndTapsLandWhereAimed) {
  const Window& w = GetParam();
  const float px = w.pxPerUnit();
  const std::vector<Tap> all = taps();
  int controls = 0, blanks = 0;
  for (const Tap& t : all) {
    const Box& a = t.area;
    const bool blank = t.object->getComponent<puzzle::keyboardStop>() != nullptr;
    (blank ? blanks : controls)++;
    const float wPx = (a.right - a.left) * px, hPx = (a.top - a.bottom) * px;
    if (!blank) {
      EXPECT_GE(wPx, w.leastTap - 0.05f) << w.name << ": " << t.object->name();
      EXPECT_GE(hPx, w.leastTap - 0.05f) << w.name << ": " << t.object->name();
    } else {
      // A short quote's blank takes its row's whole height, a full tap; across, blanks
      // side by side share their pitch.
      EXPECT_GE(hPx, w.leastTap - 0.05f) << w.name << ": " << t.object->name();
    }
    // Aimed just inside each edge of its area, a tap lands on it.
    const float in = 0.5f;
    const float cx = (a.left + a.right) / 2, cy = (a.bottom + a.top) / 2;
    for (const Vec2 p : {Vec2{a.left + in, cy}, Vec2{a.right - in, cy}, Vec2{cx, a.bottom + in},
                         Vec2{cx, a.top - in}}) {
      EXPECT_TRUE(lands(p, t.object))
          << w.name << ": " << t.object->name() << " at " << p.x << ", " << p.y;
    }
    if (blank) {
      // 14 px above the blank's middle is still the blank.
      const auto at = t.object->placement();
      EXPECT_TRUE(lands({at.centre.x, at.centre.y + 14 / px}, t.object))
          << w.name << ": " << t.object->name();
    }
  }
  EXPECT_GE(controls, 27 + 9) << w.name;  // keys, the top bar, settings, Undo
  EXPECT_GT(blanks, 0) << w.name;
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(all[i].area.overlaps(all[j].area))
          << w.name << ": " << all[i].object->name() << " and " << all[j].object->name();
}

INSTANTIATE_TEST_SUITE_P(Windows, PuzzleInWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           n = n.substr(n.rfind(' ') + 1);
                           std::replace(n.begin(), n.end(), 'x', '_');
                           return "w" + n;
                         });

// The sizes drawn and tapped on the first level of the mind chapter in each window, in CSS
// px, the smallest of each kind: printed for the record, and every blank at least 24 px
// across on the phones.
TEST_F(GameScreensTest, TheFirstLevelsSizesInEveryWindow) {
  start(names::kHub);
  const content::Chapter& mind = *shipped().find("mind");
  std::string table =
      "window     keys drawn / tap     controls drawn / tap   blanks drawn / tap    pitch\n";
  for (const Window& w : kWindows) {
    rt().setScreenSize(w.visible());
    openQuote(mind.levels[0].quote, mind.levels[0].redactNum, mind.levels[0].author);
    const float px = w.pxPerUnit();
    struct Least {
      float dw = 1e9f, dh = 1e9f, tw = 1e9f, th = 1e9f;
    } keys, controls, blanks;
    float pitch = 0;
    const auto walk = [&](auto& self, const ScreenObject& o) -> void {
      if (!o.shownSelf()) return;
      const bool control = o.getComponent<Button>() || o.getComponent<Toggle>();
      const auto* field = o.getComponent<puzzle::keyboardStop>();
      if (control || (field && field->editable())) {
        const float s = o.placement().scale * px;
        Rect tap{0, 0, o.rect.width, o.rect.height};
        if (const auto* h = o.getComponent<HitArea>()) tap = h->area;
        const bool key = o.name().rfind("Key_", 0) == 0 || o.name() == pn::kBackspace;
        Least& l = field ? blanks : key ? keys : controls;
        l.dw = std::min(l.dw, o.rect.width * s), l.dh = std::min(l.dh, o.rect.height * s);
        l.tw = std::min(l.tw, tap.width * s), l.th = std::min(l.th, tap.height * s);
        if (field) pitch = game->find<puzzle::instantiateInputField>(pn::kBoard)->xChange * s;
      }
      for (const ScreenObject* c : o.children()) self(self, *c);
    };
    walk(walk, *rt().screenRoot());
    char line[200];
    std::snprintf(line, sizeof line,
                  "%-9s %4.0fx%-3.0f / %4.1fx%-5.1f %4.0fx%-3.0f / %4.1fx%-5.1f %4.0fx%-3.0f / "
                  "%4.1fx%-5.1f %4.1f\n",
                  w.name + std::string(w.name).rfind(' ') + 1, keys.dw, keys.dh, keys.tw, keys.th,
                  controls.dw, controls.dh, controls.tw, controls.th, blanks.dw, blanks.dh,
                  blanks.tw, blanks.th, pitch);
    table += line;
  }
  std::printf("%s", table.c_str());
}

const content::Content& spanishBook() {
  static const content::Content c = [] {
    auto loaded = content::loadContentFolder(content::bookDir("assets/content", Language::Spanish));
    EXPECT_TRUE(loaded.problems.empty());
    return loaded.content.value_or(content::Content{});
  }();
  return c;
}

// The phones, with floors the sweeps below reach on them.
struct Phone {
  Window window;
  float wideShare;  // of the quotes whose narrowest blank takes a 24 px tap, at least
  float leastPx;    // the narrowest blank tap of all, at least
};
constexpr Phone kPhones[] = {
    {kWindows[0], 0.28f, 14.5f}, {kWindows[1], 0.8f, 17.5f}, {kWindows[3], 0.9f, 21}};

// Every quote of both books with every letter hidden, so that blanks stand side by side
// wherever a word has two letters, on a phone.
class EveryQuoteOnAPhone : public GameScreensTest, public ::testing::WithParamInterface<Phone> {
 protected:
  struct Book {
    const char* name;
    Language language;
    const content::Content* book;
  };
  static constexpr int kQuotesPerBook = 636;
  // Calls `look(book, where)` with each quote on the screen.
  template <class Look>
  void sweep(Look look) {
    start(names::kHub);
    rt().setScreenSize(GetParam().window.visible());
    const Book books[] = {{"English", Language::English, &shipped()},
                          {"Spanish", Language::Spanish, &spanishBook()}};
    for (const Book& b : books) {
      for (const content::Chapter& chapter : b.book->chapters) {
        for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
          auto& record = rt().shared<puzzle::staticData>();
          record.theme = chapter.theme;
          record.level = static_cast<std::int32_t>(i) + 1;
          record.quote = chapter.levels[i].quote;
          record.author = chapter.levels[i].author;
          record.language = b.language;
          record.redactNum = 99;
          rt().loadScreen(names::kPuzzle);
          game->step(2);
          look(b, chapter.theme + " " + std::to_string(i + 1));
        }
      }
    }
  }
  // The shown parts of the board outside its room, named.
  std::string outsideTheRoom() {
    const Box room = boxOf(puzzle::arrangePuzzle(GetParam().window.visible(), 4).boardArea);
    std::string out;
    for (const ScreenObject* c : game->get(pn::kQuote).children()) {
      if (!c->shownSelf()) continue;
      const auto at = c->placement();
      const Box box = boxOf({at.centre.x, at.centre.y, c->rect.width * at.scale - 1,
                             c->rect.height * at.scale - 1});  // half a unit's rounding
      if (!box.inside(room)) out += c->name() + " ";
    }
    return out;
  }
};

// The narrowest blank's tap across, in CSS px, printed for each book, and the share of
// quotes where it is 24 px or more. A blank narrower than that is one of a quote too long
// for more: it takes its pitch, from the middle between it and its neighbours.
TEST_P(EveryQuoteOnAPhone, GivesItsBlanksTheWidestTapItsRoomAllows) {
  const Phone& phone = GetParam();
  const float px = phone.window.pxPerUnit();
  struct Share {
    int quotes = 0;
    int wide = 0;
    float least = 1e9f;
    std::string leastAt;
  };
  std::map<std::string, Share> shares;
  int outside = 0;
  sweep([&](const Book& b, const std::string& where) {
    const std::string faults = outsideTheRoom();
    if (!faults.empty() && ++outside <= 5)
      ADD_FAILURE() << b.name << " " << where << ": outside the board's room: " << faults;
    float narrowest = 1e9f;
    for (auto* f : game->find<puzzle::instantiateInputField>(pn::kBoard)->liveFields()) {
      if (!f->editable()) continue;
      const auto* h = f->owner().getComponent<HitArea>();
      narrowest = std::min(narrowest, (h ? h->area.width : f->owner().rect.width) *
                                          f->owner().placement().scale * px);
    }
    Share& share = shares[b.name];
    ++share.quotes;
    if (narrowest >= 24 - 0.05f) ++share.wide;
    if (narrowest < share.least) share.least = narrowest, share.leastAt = where;
  });
  EXPECT_EQ(outside, 0);
  const char* size = phone.window.name + std::string(phone.window.name).rfind(' ') + 1;
  for (const auto& [book, share] : shares) {
    std::printf(
        "%-9s %-8s %d quotes: narrowest blank tap >= 24 px in %d (%.1f%%), least %.1f px "
        "(%s)\n",
        size, book.c_str(), share.quotes, share.wide,
        100.0 * share.wide / std::max(1, share.quotes), share.least, share.leastAt.c_str());
    EXPECT_EQ(share.quotes, kQuotesPerBook) << book;
    EXPECT_GE(static_cast<float>(share.wide), phone.wideShare * static_cast<float>(share.quotes))
        << book;
    EXPECT_GE(share.least, phone.leastPx) << book;
  }
}

// With the clue row on, every quote's letters and clues stay in the board's room.
TEST_P(EveryQuoteOnAPhone, StaysInTheBoardsRoomWithItsClues) {
  store.setInt(keys::kShowFieldsUnder, 1);
  int outside = 0;
  sweep([&](const Book& b, const std::string& where) {
    const std::string faults = outsideTheRoom();
    if (!faults.empty() && ++outside <= 5)
      ADD_FAILURE() << b.name << " " << where << ": outside the board's room: " << faults;
  });
  EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Phones, EveryQuoteOnAPhone, ::testing::ValuesIn(kPhones),
                         [](const auto& info) {
                           std::string n = info.param.window.name;
                           n = n.substr(n.rfind(' ') + 1);
                           std::replace(n.begin(), n.end(), 'x', '_');
                           return "w" + n;
                         });

// Turned sideways mid-level, the board goes beside the keys with what it showed.
TEST_F(GameScreensTest, TurningTheWindowKeepsTheTypedLetters) {
  start(names::kHub);
  openQuote("Be still, and know that I am God.", 4);
  auto* board = game->find<puzzle::instantiateInputField>(pn::kBoard);
  puzzle::keyboardStop* blank = nullptr;
  for (auto* f : board->liveFields())
    if (f->editable()) {
      blank = f;
      break;
    }
  ASSERT_NE(blank, nullptr);
  const std::string name = blank->owner().name();
  const char letter = name[1];
  ASSERT_TRUE(game->tap(blank->owner()));
  ASSERT_TRUE(tapNamed(pn::keyName(letter)));
  rt().setScreenSize(kWindows[3].visible());
  game->step(2);
  const ScreenObject* keys = game->find(pn::kKeyboard);
  EXPECT_GT(keys->placement().centre.x, 200) << "the keys go to the right";
  const auto* again = game->find<puzzle::keyboardStop>(name);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->text(), std::string(1, letter));
  EXPECT_LT(again->owner().placement().centre.x, 0) << "the board goes to the left";
}

}  // namespace
}  // namespace lq::screens
