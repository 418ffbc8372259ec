/*
 * Checks the chapter emblems from single drawings up to the screens that show them. The first
 * tests paint into a draw list with no game running and look at its items for position, contrast
 * and difference. The screen tests write locks and progress into the store and compare the sprite
 * names that the images then carry. The last test asks the title sequence for places and opacities
 * at chosen times, so it needs neither a screen nor a frame.
 */
#include "screens/emblems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/contrast.h"
#include "platform/image.h"
#include "progress/pref_keys.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "screens/title_sequence.h"

namespace lq::screens {
namespace {

constexpr EmblemState kStates[] = {EmblemState::Locked, EmblemState::Open, EmblemState::Complete};

// Paints one emblem alone, at scale 1. The palette's background becomes the clear colour, so that
// lowContrast() has the ground under the emblem to compare with.
DrawList paint(std::string_view chapter, EmblemState state, const Palette& p,
               PixelRect rect = {100, 100, 80, 80}) {
  DrawList list;
  list.clearColor = p.background;
  EXPECT_TRUE(paintEmblem(emblemSprite(chapter, state), rect, p, 1, list));
  return list;
}

bool inside(const DrawItem& item, const PixelRect& r) {
  // Allows half a pixel past each edge. In a square from 100 to 180, a ring centred on 140 with an
  // outer radius of 40.4 spans 99.6 to 180.4 and still passes.
  constexpr float kSlack = 0.5f;
  if (const auto* rr = std::get_if<RoundedRectDraw>(&item)) {
    return rr->rect.left >= r.left - kSlack && rr->rect.top >= r.top - kSlack &&
           rr->rect.left + rr->rect.width <= r.left + r.width + kSlack &&
           rr->rect.top + rr->rect.height <= r.top + r.height + kSlack;
  }
  if (const auto* ring = std::get_if<RingDraw>(&item)) {
    return ring->centreX - ring->outerRadius >= r.left - kSlack &&
           ring->centreX + ring->outerRadius <= r.left + r.width + kSlack &&
           ring->centreY - ring->outerRadius >= r.top - kSlack &&
           ring->centreY + ring->outerRadius <= r.top + r.height + kSlack;
  }
  // An emblem is expected to consist of rounded rectangles and rings only; another kind of item
  // counts as outside and fails the test.
  return false;
}

// Every chapter's drawing, in every state and both palettes: inside its square, and
// each of its marks readable against the disc under it.
TEST(Emblems, EveryChapterReadsInEveryStateAndPalette) {
  // Guards the loops below, which would pass without checking anything if the list were empty.
  ASSERT_EQ(emblemChapters().size(), 13u);
  for (const bool dark : {false, true}) {
    for (const std::string_view chapter : emblemChapters()) {
      for (const EmblemState state : kStates) {
        const std::string what = emblemSprite(chapter, state) + (dark ? " at night" : " by day");
        const PixelRect rect{100, 100, 80, 80};
        const DrawList list = paint(chapter, state, palette(dark), rect);
        int marks = 0;
        for (const DrawItem& item : list.items) {
          EXPECT_TRUE(inside(item, rect)) << what;
          // The mark flag is added as a number, 1 for a mark and 0 for the disc under it.
          if (const auto* rr = std::get_if<RoundedRectDraw>(&item)) marks += rr->mark;
          if (const auto* ring = std::get_if<RingDraw>(&item)) marks += ring->mark;
        }
        EXPECT_GE(marks, 2) << what;
        // Collected as text and compared with an empty list, so that a failure prints every
        // finding and not just their number.
        std::vector<std::string> findings;
        for (const auto& f : lowContrast(list)) findings.push_back(f.describe());
        EXPECT_EQ(findings, std::vector<std::string>{}) << what;
      }
    }
  }
}

// Thirteen drawings, not one drawing thirteen times; and a state changes its colours.
TEST(Emblems, EachChapterHasItsOwnDrawingAndEachStateItsOwnColours) {
  const Palette& p = lightPalette();
  const auto chapters = emblemChapters();
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    // Starting at i + 1 compares each pair once, which is 78 pairs for 13 chapters. Square and
    // palette are the same for both, so a difference can only come from the chapter.
    for (std::size_t j = i + 1; j < chapters.size(); ++j) {
      EXPECT_NE(paint(chapters[i], EmblemState::Open, p).items,
                paint(chapters[j], EmblemState::Open, p).items)
          << chapters[i] << " and " << chapters[j];
    }
    EXPECT_NE(paint(chapters[i], EmblemState::Locked, p).items,
              paint(chapters[i], EmblemState::Open, p).items)
        << chapters[i];
    EXPECT_NE(paint(chapters[i], EmblemState::Open, p).items,
              paint(chapters[i], EmblemState::Complete, p).items)
        << chapters[i];
  }
}

TEST(Emblems, OtherPicturesAreLeftToTheThemeAndOddNamesStillDrawSomething) {
  DrawList list;
  // The return value says whether the name belongs to the emblems, not whether something was
  // drawn: false leaves the picture to others and the list untouched.
  EXPECT_FALSE(paintEmblem("circle", {0, 0, 10, 10}, lightPalette(), 1, list));
  EXPECT_TRUE(list.items.empty());
  // The prefix alone claims the name. An unknown or missing chapter or state must still leave
  // something to see.
  for (const char* odd : {"emblem:", "emblem:nowhere:open", "emblem:mind:", "emblem:mind:weird"}) {
    DrawList l;
    EXPECT_TRUE(paintEmblem(odd, {0, 0, 40, 40}, lightPalette(), 1, l)) << odd;
    EXPECT_FALSE(l.items.empty()) << odd;
  }
  DrawList empty;
  // A square with a side of zero is still claimed as an emblem, but adds no items.
  EXPECT_TRUE(paintEmblem("emblem:mind:open", {0, 0, 0, 40}, lightPalette(), 1, empty));
  EXPECT_TRUE(empty.items.empty());
}

class EmblemScreens : public GameScreensTest {
 protected:
  std::string spriteOf(std::string_view name) {
    auto* img = game->find<Image>(name);
    // A missing image gives a text that matches no emblem, so the comparison fails with a readable
    // message instead of a crash.
    return img ? img->sprite : "(none)";
  }
};

// The path screen's emblems follow each chapter: complete, open, and locked until the
// unlock; the archive shelf and the wheel show the same states.
TEST_F(EmblemScreens, PathArchiveAndWheelShowEachChaptersState) {
  // Three cases from the store: mind is unlocked with all 50 levels done, spirit is unlocked
  // without progress, and resolve has no entry and so stays locked.
  store.setText(keys::kMindLock, "unlocked");
  store.setText(keys::kMindLevel, std::string(50, '1'));
  store.setText(keys::kSpiritLock, "unlocked");
  start(names::kJourney);
  game->step(5);
  EXPECT_EQ(spriteOf("MindEmblem"), emblemSprite("mind", EmblemState::Complete));
  EXPECT_EQ(spriteOf("ResolveEmblem"), emblemSprite("resolve", EmblemState::Locked));
  EXPECT_EQ(spriteOf("SpiritEmblem"), emblemSprite("spirit", EmblemState::Open));

  rt().loadScreen(names::kArchive);
  game->step(3);
  EXPECT_EQ(spriteOf("MindBookEmblem"), emblemSprite("mind", EmblemState::Complete));
  EXPECT_EQ(spriteOf("BondsBookEmblem"), emblemSprite("bonds", EmblemState::Locked));

  // Written before the chapter screen is loaded, so that the wheel is built from 20 of 50 levels
  // and mind goes back from complete to open.
  store.setText(keys::kMindLevel, std::string(20, '1') + std::string(30, '0'));
  rt().loadScreen(names::chapterScreen("mind"));
  game->step(3);
  EXPECT_EQ(spriteOf("WheelEmblem"), emblemSprite("mind", EmblemState::Open));
}

}  // namespace
}  // namespace lq::screens

namespace lq::screens {
namespace {

using Phase = EmblemGather::Phase;

// The opening's emblems start out of sight and end evenly round the ring; the intro
// takes them up exactly where they stopped, and its turn keeps them on the ring.
TEST(TitleSequence, EmblemsGatherIntoTheRingTheIntroTurns) {
  constexpr int n = 13;
  constexpr float seconds = 0.8f;
  constexpr float radius = 112;
  for (int i = 0; i < n; ++i) {
    const Vec2 start = EmblemGather::placeAt(i, n, 0, Phase::Gather, seconds, radius);
    // Far beyond the ring's radius of 112, and fully transparent as well, so no emblem shows at
    // the first moment.
    EXPECT_GT(std::hypot(start.x, start.y), 400) << i;
    EXPECT_EQ(EmblemGather::alphaAt(i, 0, Phase::Gather, seconds), 0) << i;
    const Vec2 end = EmblemGather::placeAt(i, n, seconds, Phase::Gather, seconds, radius);
    EXPECT_NEAR(std::hypot(end.x, end.y), radius, 0.01f) << i;
    EXPECT_EQ(EmblemGather::alphaAt(i, seconds, Phase::Gather, seconds), 1) << i;
    // Time starts again at 0 with each phase, so the start of the turn has to match the end of the
    // gathering, or the emblems would jump.
    const Vec2 intro = EmblemGather::placeAt(i, n, 0, Phase::Turn, seconds, radius);
    EXPECT_NEAR(intro.x, end.x, 0.01f) << i;
    EXPECT_NEAR(intro.y, end.y, 0.01f) << i;
    // The turn may run well past the 0.8 s of the gathering; the distance from the centre must not
    // drift.
    const Vec2 later = EmblemGather::placeAt(i, n, 2.2f, Phase::Turn, seconds, radius);
    EXPECT_NEAR(std::hypot(later.x, later.y), radius, 0.01f) << i;
    // Neighbours stay apart: the ring never bunches up.
    const Vec2 next =
        EmblemGather::placeAt((i + 1) % n, n, seconds, Phase::Gather, seconds, radius);
    // The modulo pairs the last emblem with the first and closes the ring. With 13 places on a
    // radius of 112, neighbours are 2 * 112 * sin(180/13 degrees), about 53.6, apart, which leaves
    // room above 40.
    EXPECT_GT(std::hypot(next.x - end.x, next.y - end.y), 40) << i;
  }
}

}  // namespace
}  // namespace lq::screens
