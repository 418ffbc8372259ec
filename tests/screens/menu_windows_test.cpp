// The menu screens in windows of every shape: sideways and on wide windows they use the
// width, their text is no smaller than on the same window held upright, and every control
// stays in the window, apart from the others and reachable by a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game_screens_fixture.h"
#include "menus/page_swiper.h"
#include "platform/button.h"
#include "platform/hit_area.h"
#include "platform/image.h"
#include "platform/text_label.h"
#include "platform/toggle.h"
#include "screens/column_arrangement.h"
#include "screens/hub_list.h"
#include "screens/theme.h"

namespace lq::screens {
namespace {

struct Window {
  const char* name;
  int width, height;  // CSS px
  float pxPerUnit() const {
    return std::min(static_cast<float>(width) / kCanvasWidth,
                    static_cast<float>(height) / kCanvasHeight);
  }
  Vec2 visible() const {
    return {std::floor(static_cast<float>(width) / pxPerUnit()),
            std::floor(static_cast<float>(height) / pxPerUnit())};
  }
  Window turned() const { return {name, height, width}; }
  bool wide() const { return width > height; }
};

constexpr Window kWindows[] = {
    {"phone 360x640", 360, 640},    {"phone 390x844", 390, 844},    {"tablet 768x1024", 768, 1024},
    {"sideways 844x390", 844, 390}, {"laptop 1366x768", 1366, 768}, {"desktop 1200x950", 1200, 950},
};

struct MenuScreen {
  const char* name;
  const char* screen;
  std::vector<std::pair<const char*, int>> ints;
  std::vector<std::pair<const char*, std::string>> texts;
  // Whether its parts split in two, so that sideways its text reads as large as upright;
  // a screen of one tall part reads larger than letterboxed only.
  bool asUpright = true;
  const char* tap = nullptr;  // what the player taps first, if anything
};

const std::vector<MenuScreen>& menuScreens() {
  static const std::vector<MenuScreen> all = {
      {"hub", "Sanctum", {{"gameStage", 1}, {"coins", 1234}}, {{"mindlevel", "11111111111"}}},
      {"hub, first time", "Sanctum", {}, {}},
      {"a wheel", "mindChapter", {}, {{"mindlevel", "11111111111111111111"}}},
      {"a finished wheel", "mindChapter", {}, {{"mindlevel", std::string(50, '1')}}},
      {"a long wheel", "iqraChapter", {}, {{"iqralevel", std::string(25, '1')}}},
      {"a grid", "beginChapter", {}, {{"beginlevel", "110000"}}},
      {"a finished grid", "beginChapter", {}, {{"beginlevel", "111111"}}},
      {"the dawn path", "dawn", {}, {}},
      {"the dawn path, open", "dawn", {}, {{"beginlock", "unlocked"}, {"dawnlock", "unlocked"}}},
      {"collections", "collections", {}, {}},
      {"about", "about", {}, {}},
      {"more to play", "modes", {}, {}},
      {"the journey", "journey", {}, {}},
      {"the journey, a page on",
       "journey",
       {{"screenNumberLocation", 2}},
       {{"mindlock", "unlocked"}, {"resolvelock", "unlocked"}}},
      {"statistics", "statistics", {}, {}},
      {"remembrance", "remembrance", {{"coins", 120}}, {}},
      {"the archive", "archive", {}, {{"mindlevel", std::string(50, '1')}}},
      {"bookmarks", "bookmarks", {}, {{"mindSaves", "001" + std::string(47, '0')}}, false},
      {"options", "options", {}, {}, false},
      {"the calendar", "dailyChapter", {}, {}, false},
      {"the reading page", "reading", {}, {}, false},
      {"an archive reader", "mindArchive", {}, {{"mindlevel", std::string(50, '1')}}, false},
      {"the tutorial, its keys out", "StartTutorial", {}, {}, false, "One"},
      {"word by word", "wordByWord", {}, {}, false},
      {"by hand", "handBoard", {}, {}, false},
  };
  return all;
}

struct Box {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  float width() const { return right - left; }
  void add(const Box& b) {
    left = std::min(left, b.left), right = std::max(right, b.right);
    bottom = std::min(bottom, b.bottom), top = std::max(top, b.top);
  }
  bool inside(const Box& o) const {
    constexpr float e = 0.01f;
    return left >= o.left - e && right <= o.right + e && bottom >= o.bottom - e && top <= o.top + e;
  }
  bool overlaps(const Box& o) const {
    constexpr float e = 0.01f;
    return left + e < o.right && o.left + e < right && bottom + e < o.top && o.bottom + e < top;
  }
};
Box drawnBox(const ScreenObject& o) {
  const auto at = o.placement();
  const float w = o.rect.width * at.scale / 2, h = o.rect.height * at.scale / 2;
  return {at.centre.x - w, at.centre.x + w, at.centre.y - h, at.centre.y + h};
}

// Where a control takes taps: its tap area where it has one, else where it is drawn.
Box tapBox(const ScreenObject& o) {
  const auto at = o.placement();
  Rect a{0, 0, o.rect.width, o.rect.height};
  float scale = at.scale;
  if (const auto* h = o.getComponent<HitArea>()) a = h->area, scale = o.parent()->placement().scale;
  const float x = at.centre.x + a.x * scale, y = at.centre.y + a.y * scale;
  const float w = a.width * scale / 2, h = a.height * scale / 2;
  return {x - w, x + w, y - h, y + h};
}
float distance(Vec2 p, const Box& b) {
  return std::hypot(std::max({b.left - p.x, 0.0f, p.x - b.right}),
                    std::max({b.bottom - p.y, 0.0f, p.y - b.top}));
}
// A control inside another (a card's own parts) is part of it.
bool nested(const ScreenObject* a, const ScreenObject* b) {
  for (const ScreenObject* p = a->parent(); p; p = p->parent())
    if (p == b) return true;
  for (const ScreenObject* p = b->parent(); p; p = p->parent())
    if (p == a) return true;
  return false;
}

class MenuInWindow : public GameScreensTest {
 protected:
  void open(const MenuScreen& s, const Window& w, float settle = 2.5f) {
    // A store of its own for each, kept while an earlier game may still write to its own.
    MemoryPrefs& prefs = stores_.emplace_back();
    for (const auto& [key, value] : s.ints) prefs.setInt(key, value);
    for (const auto& [key, value] : s.texts) prefs.setText(key, value);
    start(s.screen, &prefs);
    rt().setScreenSize(w.visible());
    // A wheel's segments come out one after another.
    game->stepSeconds(settle);
    if (s.tap) {
      game->tap(game->get(s.tap));
      game->stepSeconds(1);
    }
  }
  struct Seen {
    std::vector<const ScreenObject*> controls;
    std::map<std::string, float> textPx;  // each shown label's letters, CSS px
    Box content;                          // what there is to read and tap
    Box left, right;                      // of it, what stands each side of the middle
  };
  Seen look(const Window& w) {
    Seen s;
    const float px = w.pxPerUnit();
    const auto side = [&s](const Box& b) { (b.left + b.right < 0 ? s.left : s.right).add(b); };
    const auto add = [&](const Box& b) {
      s.content.add(b);
      side(b);
    };
    const auto walk = [&](auto& self, const ScreenObject& o) -> void {
      if (!o.shownSelf()) return;
      // What lies of a list beyond its window is covered: only what is in it counts.
      if (!inListWindow(o)) return;
      // Of swiped pages only the one in view.
      if (o.parent() && o.parent()->getComponent<menus::UIswipper>() &&
          std::abs(o.placement().centre.x) > 1)
        return;
      const bool control = o.getComponent<Button>() || o.getComponent<Toggle>();
      const auto* text = o.getComponent<TextLabel>();
      if (control) s.controls.push_back(&o);
      if (text && !text->text.empty()) {
        s.textPx[o.name()] = text->fontSize * o.placement().scale * px;
        add(drawnBox(o));
      }
      if (control) add(drawnBox(o));
      // A picture counts, a backdrop or a cover as large as a quarter of the window not.
      if (o.getComponent<Image>()) {
        const Box b = drawnBox(o);
        const Vec2 v = w.visible();
        if (b.width() * (b.top - b.bottom) < v.x * v.y / 4) {
          add(b);
        } else if (const std::string_view sprite = o.getComponent<Image>()->sprite;
                   sprite != sprite::kBackdrop && sprite != sprite::kBackdropDark) {
          side(b);  // a large card still marks where its column stands
        }
      }
      for (const ScreenObject* c : o.children()) self(self, *c);
    };
    walk(walk, *rt().screenRoot());
    return s;
  }
  // Whether the list's window shows the object (items scrolled out of it are covered).
  bool inListWindow(const ScreenObject& o) {
    const ScreenObject* list = game->find(names::kHubList);
    for (const ScreenObject* p = &o; p; p = p->parent())
      if (p == list) return drawnBox(o).inside(drawnBox(*list));
    return true;
  }
  bool lands(Vec2 p, const ScreenObject* target) {
    for (const ScreenObject* h = rt().hitTest(p); h; h = h->parent())
      if (h == target) return true;
    return false;
  }

  // On the small phone held upright a tap up to 22 px from a control's centre on each side
  // lands on it, unless the tap stands as near another of `shown` (it goes to the nearer
  // one) or beyond the window.
  void expectTapsReach22Px(const std::vector<const ScreenObject*>& shown, const Window& w) {
    const Vec2 v = w.visible();
    const Box window{-v.x / 2, v.x / 2, -v.y / 2, v.y / 2};
    const float px = w.pxPerUnit();
    for (const ScreenObject* c : shown) {
      const Box b = drawnBox(*c);
      const Vec2 centre{(b.left + b.right) / 2, (b.bottom + b.top) / 2};
      // Whether a tap at p is nearer this control than any other, by half a px at least.
      const auto nearest = [&](Vec2 p) {
        if (!window.inside({p.x, p.x, p.y, p.y})) return false;
        for (const ScreenObject* o : shown) {
          if (o != c && !nested(o, c) && distance(p, drawnBox(*o)) < distance(p, b) + 0.5f / px)
            return false;
        }
        return true;
      };
      for (const Vec2 way : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        float reach = 21.5f;
        const auto at = [&](float r) {
          return Vec2{centre.x + way.x * r / px, centre.y + way.y * r / px};
        };
        while (reach > 0 && !nearest(at(reach))) reach -= 0.5f;
        EXPECT_TRUE(lands(at(reach), c))
            << c->name() << " from " << reach << " px, " << way.x << ", " << way.y;
      }
    }
  }

 private:
  std::deque<MemoryPrefs> stores_;
};

TEST_F(MenuInWindow, EveryControlStaysInTheWindowApartAndTakesItsTaps) {
  for (const MenuScreen& screen : menuScreens()) {
    for (const Window& w : kWindows) {
      SCOPED_TRACE(std::string(screen.name) + ", " + w.name);
      open(screen, w);
      const Vec2 v = w.visible();
      const Box window{-v.x / 2, v.x / 2, -v.y / 2, v.y / 2};
      const float px = w.pxPerUnit();
      const std::vector<const ScreenObject*> shown = look(w).controls;
      ASSERT_GE(shown.size(), 3u);  // the top bar at least
      for (const ScreenObject* c : shown) {
        const Box b = drawnBox(*c);
        EXPECT_TRUE(b.inside(window)) << c->name();
        EXPECT_GE(b.width() * px, 24) << c->name();
        EXPECT_GE((b.top - b.bottom) * px, 24) << c->name();
        EXPECT_TRUE(lands({(b.left + b.right) / 2, (b.bottom + b.top) / 2}, c)) << c->name();
      }
      for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
          // A control inside another (a card's own parts) is part of it.
          if (!nested(shown[i], shown[j])) {
            EXPECT_FALSE(drawnBox(*shown[i]).overlaps(drawnBox(*shown[j])))
                << shown[i]->name() << " and " << shown[j]->name();
          }
        }
    }
  }
}

// Every control takes taps beyond where it is drawn, into the gaps round it: on the small
// phone held upright a tap up to 22 px from its centre on each side lands on it, unless
// the tap stands as near another control (it goes to the nearer one) or beyond the window.
// In any window the tap areas stay in the window and apart.
TEST_F(MenuInWindow, EveryControlsTapReachesIntoTheGapsRoundIt) {
  for (const MenuScreen& screen : menuScreens()) {
    for (const Window& w : kWindows) {
      SCOPED_TRACE(std::string(screen.name) + ", " + w.name);
      open(screen, w);
      const Vec2 v = w.visible();
      const Box window{-v.x / 2, v.x / 2, -v.y / 2, v.y / 2};
      const std::vector<const ScreenObject*> shown = look(w).controls;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(tapBox(*shown[i]).inside(window)) << shown[i]->name();
        for (std::size_t j = 0; j < i; ++j) {
          if (!nested(shown[i], shown[j])) {
            EXPECT_FALSE(tapBox(*shown[i]).overlaps(tapBox(*shown[j])))
                << shown[i]->name() << " and " << shown[j]->name();
          }
        }
      }
      if (w.width == 360) expectTapsReach22Px(shown, w);
    }
  }
}

// A dialog's buttons share the room on it among themselves: those of the screen under it,
// which it covers, leave them be.
TEST_F(MenuInWindow, ADialogsButtonsReachIntoTheGapsOnIt) {
  const Window w = kWindows[0];
  open({"the hub, asking for a rating", "Sanctum", {{"gameStage", 1}, {"RateUsLoginCount", 7}}, {}},
       w);
  ScreenObject& panel = game->get(names::kRatePanel);
  ASSERT_TRUE(panel.shownInHierarchy());
  std::vector<const ScreenObject*> shown;
  for (const ScreenObject* c : look(w).controls)
    if (nested(c, &panel)) shown.push_back(c);
  ASSERT_EQ(shown.size(), 3u);  // rate it, later, never
  expectTapsReach22Px(shown, w);
  // The card leaves them room for 44 px each way, whatever lies under it.
  for (const ScreenObject* c : shown) {
    const Box b = tapBox(*c);
    EXPECT_GE(b.width() * w.pxPerUnit(), 44) << c->name();
    EXPECT_GE((b.top - b.bottom) * w.pxPerUnit(), 44) << c->name();
  }
}

// Held sideways, a phone's text reads at least as large as held upright (where the screen
// splits in two); a desktop's wide window at least as large as the canvas letterboxed in it.
TEST_F(MenuInWindow, AWideWindowIsUsedAcrossAndReadsAtLeastAsLargeAsUpright) {
  for (const MenuScreen& screen : menuScreens()) {
    for (const Window& w : kWindows) {
      if (!w.wide()) continue;
      SCOPED_TRACE(std::string(screen.name) + ", " + w.name);
      const bool phone = w.height < 500 && screen.asUpright;
      open(screen, w.turned());
      const Seen upright = look(w.turned());
      const float toUpright = phone ? 1 : w.pxPerUnit() / w.turned().pxPerUnit();
      open(screen, w);
      const Seen wide = look(w);
      EXPECT_GT(wide.content.width(), 0.7f * w.visible().x);
      ASSERT_FALSE(wide.textPx.empty());
      for (const auto& [name, px] : wide.textPx) {
        const auto it = upright.textPx.find(name);
        if (it != upright.textPx.end()) {
          EXPECT_GE(px, it->second * toUpright - 0.01f) << name;
        }
      }
    }
  }
}

// In a wide window the hub's two columns stand over the same height: neither ends far
// above or starts far below the other, whatever the hub shows.
TEST_F(MenuInWindow, TheHubsColumnsSpanTheSameHeight) {
  const MenuScreen states[] = {
      menuScreens()[0],
      menuScreens()[1],
      {"hub, dawn played", "Sanctum", {{"gameStage", 1}}, {{"beginlevel", "111111"}}},
  };
  for (const MenuScreen& screen : states) {
    for (const Window& w : kWindows) {
      if (!w.wide()) continue;
      SCOPED_TRACE(std::string(screen.name) + ", " + w.name);
      open(screen, w);
      const Seen seen = look(w);
      const float most = 0.06f * w.visible().y;
      EXPECT_NEAR(seen.left.top, seen.right.top, most);
      EXPECT_NEAR(seen.left.bottom, seen.right.bottom, most);
    }
  }
}

// Upright the menus stay as they were built: on the canvas, at its own scale.
TEST_F(MenuInWindow, UprightTheScreenKeepsItsCanvas) {
  for (const MenuScreen& screen : menuScreens()) {
    for (const Window& w : kWindows) {
      if (w.wide()) continue;
      SCOPED_TRACE(std::string(screen.name) + ", " + w.name);
      open(screen, w);
      EXPECT_FALSE(rt().drawsWholeWindow());
      const Box canvas{-kCanvasWidth / 2, kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasHeight / 2};
      for (const ScreenObject* c : look(w).controls) {
        EXPECT_FLOAT_EQ(c->placement().scale, c->visual.scale) << c->name();
        EXPECT_TRUE(drawnBox(*c).inside(canvas)) << c->name();
      }
    }
  }
}

// Sideways the hub's list is nearly twice as large as built: a drag still moves it with the finger.
TEST_F(MenuInWindow, TheHubsListFollowsTheFingerSideways) {
  const Window sideways = kWindows[3];
  open(menuScreens()[0], sideways);
  ScreenObject& journey = game->get("Journey");
  const float before = journey.placement().centre.y;
  const Box list = drawnBox(game->get(names::kHubList));
  const float x = (list.left + list.right) / 2;
  const float from = list.bottom + 20, by = 60;
  game->drag({x, from}, {x, from + by});
  EXPECT_NEAR(journey.placement().centre.y - before, by, 0.5f);
}

// Sideways the journey's pages span the window: a swipe that starts beside the middle
// column (in what was the letterbox) turns the page.
TEST_F(MenuInWindow, TheJourneyTurnsItsPageFromAnywhereSideways) {
  const Window sideways = kWindows[3];
  open({"the journey", "journey", {}, {}}, sideways);
  auto* swiper = game->find<menus::UIswipper>("Pages");
  ASSERT_NE(swiper, nullptr);
  ASSERT_EQ(swiper->currentPage, 1);
  const float edge = sideways.visible().x / 2 - 30;
  game->drag({edge, -200}, {edge - 600, -200});
  game->stepSeconds(1);
  EXPECT_EQ(swiper->currentPage, 2);
}

// A notice (a closed level's, a bookmark's) shows as a copy of its pattern: sideways it
// stands where the column puts it, as large as the rest.
TEST_F(MenuInWindow, ANoticeSidewaysStandsWithItsColumn) {
  const Window sideways = kWindows[3];
  open({"a grid", "beginChapter", {}, {{"beginlevel", "110000"}}}, sideways);
  const float scale = game->get("Line").placement().scale;
  ASSERT_GT(scale, 1.5f);
  game->tap(game->get(names::levelButton(5)));
  game->step(2);
  std::vector<const ScreenObject*> shown;
  const auto walk = [&](auto& self, const ScreenObject& o) -> void {
    if (!o.shownSelf()) return;
    if (o.name() == "ClosedNotice") shown.push_back(&o);
    for (const ScreenObject* c : o.children()) self(self, *c);
  };
  walk(walk, *rt().screenRoot());
  ASSERT_EQ(shown.size(), 1u);
  const Vec2 v = sideways.visible();
  EXPECT_TRUE(drawnBox(*shown[0]).inside({-v.x / 2, v.x / 2, -v.y / 2, v.y / 2}));
  EXPECT_FLOAT_EQ(shown[0]->placement().scale, scale);
}

// The title and the intro held sideways or on a laptop: the name reads at least as large
// as upright, the emblems' ring and the lines stay in the window, and a tap anywhere in it,
// the old letterbox too, goes on.
TEST_F(MenuInWindow, TheTitleGrowsToAWideWindowAndATapAnywhereGoesOn) {
  struct Title {
    const char* screen;
    const char* skip;
  };
  for (const Title t : {Title{"Opening", "SkipOpening"}, Title{"LumenquillIntro", "SkipIntro"}}) {
    for (const Window& w : kWindows) {
      if (!w.wide()) continue;
      SCOPED_TRACE(std::string(t.screen) + ", " + w.name);
      // Still on the title: it moves on by itself soon after.
      open({t.screen, t.screen, {}, {}}, w.turned(), 0.1f);
      const float upright = look(w.turned()).textPx.at("Title");
      open({t.screen, t.screen, {}, {}}, w, 0.1f);
      // The emblems spread to their ring.
      game->stepSeconds(0.5f);
      ASSERT_NE(game->find(t.skip), nullptr);
      const Seen wide = look(w);
      const float toUpright = w.height < 500 ? 1 : w.pxPerUnit() / w.turned().pxPerUnit();
      EXPECT_GE(wide.textPx.at("Title"), upright * toUpright);
      const Vec2 v = w.visible();
      EXPECT_TRUE(wide.content.inside({-v.x / 2, v.x / 2, -v.y / 2, v.y / 2}));
      for (const Vec2 corner : {Vec2{-v.x / 2 + 2, v.y / 2 - 2}, Vec2{v.x / 2 - 2, -v.y / 2 + 2}})
        EXPECT_TRUE(lands(corner, game->find(t.skip)));
    }
  }
}

// The columns share a wide window evenly and stop growing at twice their size.
// The columns share a wide window evenly, in the middle of its height, each column's parts
// stacked apart from the top down; upright everything stays as built.
TEST(ColumnArrangement, ColumnsShareTheWidthAndKeepTheirShape) {
  const std::vector<ColumnParts> columns = {{{0, 320, 480, 176}, {0, -348, 480, 86}},
                                            {{0, -3, 480, 456}}};
  struct Case {
    Vec2 visible;
    bool sideBySide;
  };
  for (const Case c : {Case{{480, 854}, false}, Case{{480, 1038}, false}, Case{{1847, 854}, true},
                       Case{{1519, 854}, true}, Case{{1079, 854}, true}, Case{{4000, 854}, true}}) {
    SCOPED_TRACE(c.visible.x);
    const ColumnArrangement a = arrangeColumns(c.visible, columns);
    EXPECT_EQ(a.sideBySide, c.sideBySide);
    ASSERT_EQ(a.parts.size(), columns.size());
    if (!c.sideBySide) {
      for (const auto& column : a.parts)
        for (const auto& g : column) EXPECT_EQ(g.scale, 1);
      continue;
    }
    EXPECT_LE(a.scale, 2.0f);
    float lastRight = -c.visible.x / 2;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      ASSERT_EQ(a.parts[i].size(), columns[i].size());
      float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f, lastBottom = 1e9f;
      for (std::size_t j = 0; j < columns[i].size(); ++j) {
        const auto& g = a.parts[i][j];
        const Rect& b = columns[i][j];
        EXPECT_EQ(g.scale, a.scale);
        const float t = g.centre.y + (b.y + b.height / 2) * g.scale;
        const float bo = g.centre.y + (b.y - b.height / 2) * g.scale;
        EXPECT_LT(t, lastBottom);  // below the part above it
        lastBottom = bo;
        left = std::min(left, g.centre.x + (b.x - b.width / 2) * g.scale);
        right = std::max(right, g.centre.x + (b.x + b.width / 2) * g.scale);
        top = std::max(top, t);
        bottom = std::min(bottom, bo);
      }
      EXPECT_GE(left, lastRight);
      EXPECT_LE(top, c.visible.y / 2);
      EXPECT_GE(bottom, -c.visible.y / 2);
      EXPECT_NEAR(top + bottom, 0, 0.01f);  // in the middle of the height
      lastRight = right;
    }
    EXPECT_LE(lastRight, c.visible.x / 2);
    // A dialog's card grows as the columns do, but stays in the window.
    EXPECT_LE(overlayScale(a, 530) * 530, c.visible.y);
    EXPECT_LE(overlayScale(a, 300), a.scale);
  }
}

// A spread column starts and ends level with the tallest, its spare height shared between
// its parts; a single part stands in the middle; upright nothing moves.
TEST(ColumnArrangement, ASpreadColumnSpansTheTallestsHeight) {
  const std::vector<ColumnParts> columns = {
      {{0, 300, 480, 100}, {0, 100, 480, 60}, {0, -50, 480, 80}},
      {{0, 0, 480, 600}},
      {{0, 10, 200, 100}}};
  const ColumnStand stands[] = {ColumnStand::Spread, ColumnStand::Stacked, ColumnStand::Spread};
  const ColumnArrangement a = arrangeColumns({2400, 854}, columns, stands);
  ASSERT_TRUE(a.sideBySide);
  const auto edge = [&](std::size_t i, std::size_t j, float side) {
    const Rect& b = columns[i][j];
    return a.parts[i][j].centre.y + (b.y + side * b.height / 2) * a.parts[i][j].scale;
  };
  EXPECT_NEAR(edge(0, 0, 1), edge(1, 0, 1), 0.01f);
  EXPECT_NEAR(edge(0, 2, -1), edge(1, 0, -1), 0.01f);
  EXPECT_NEAR(edge(0, 0, -1) - edge(0, 1, 1), edge(0, 1, -1) - edge(0, 2, 1), 0.01f);
  EXPECT_NEAR(edge(2, 0, 1) + edge(2, 0, -1), 0, 0.01f);
  const ColumnArrangement upright = arrangeColumns({480, 854}, columns, stands);
  for (const auto& column : upright.parts)
    for (const auto& g : column) {
      EXPECT_EQ(g.scale, 1);
      EXPECT_EQ(g.centre.y, 0);
    }
}

}  // namespace
}  // namespace lq::screens
