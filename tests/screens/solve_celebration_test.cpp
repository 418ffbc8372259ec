// The solve's celebration on the game's puzzle screen: the burst round the restored figure,
// the reward cue and the balance counting up, as the effects setting and the player's wish
// for less motion allow, all of it over within its time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "backends/sdl/synth.h"
#include "platform/motion.h"
#include "platform/particles.h"
#include "progress/pref_keys.h"
#include "progress/success_setting.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/solve_celebration.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

// The two switches act separately: effects gates the burst and the sound, reduced motion gates the
// burst and the count-up. So the burst needs both in its favour, while effects on with reduced
// motion still leaves the sound.
TEST(CelebrationPlanTest, EffectsAndMotionDecideEachPart) {
  const struct {
    bool effects, reduced;
    CelebrationPlan plan;
  } cases[] = {
      {true, false, {.burst = true, .sound = true, .countUp = true}},
      {false, false, {.burst = false, .sound = false, .countUp = true}},
      {true, true, {.burst = false, .sound = true, .countUp = false}},
      {false, true, {.burst = false, .sound = false, .countUp = false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(celebrationPlan(c.effects, c.reduced), c.plan) << c.effects << c.reduced;
  }
}

class SolveCelebrationTest : public GameScreensTest {
 protected:
  // What the balance looked like in the frame of payment: the stored coins before the first key
  // and after the last, the number the label shows, and whether it is still counting.
  struct SolveFrame {
    std::int32_t before = 0, stored = 0;
    std::optional<std::int32_t> showing;
    bool counting = false;
  };

  // The start comes first because rt() needs a running game. The settings, the balance of 120 and
  // the reward of 10 are in place before the quote opens, and the audio record is cleared last so
  // that later cue counts hold nothing from the opening.
  void open(bool effectsOff, bool reduced) {
    start(names::kHub);
    store.setInt(keys::kFxMuted, effectsOff ? 1 : 0);
    store.setInt(keys::kCoins, 120);
    rt().shared<Motion>().reduced = reduced;
    rt().shared<puzzle::staticData>().coinReward = 10;
    openQuote("BE STILL AND KNOW", 99, "Psalm 46:10");
    game->audio().clear();
  }
  StoreCountLabel& balance() { return *game->find<StoreCountLabel>(pn::kCoins); }
  ParticleEmitter& burst() { return *game->find<ParticleEmitter>("CelebrationBurst"); }

  // Plays the board out as a player does and stops in the frame the coins are paid.
  SolveFrame solve() {
    SolveFrame f;
    f.before = store.getInt(keys::kCoins, 0);
    // Each pass fills one empty field and looks the board up afresh. The limit of 200 ends the
    // loop if the board never fills or pays; stored then equals before.
    for (int guard = 0; guard < 200; ++guard) {
      auto* board = game->find<puzzle::instantiateInputField>(pn::kBoard);
      puzzle::keyboardStop* empty = nullptr;
      for (auto* field : board->liveFields()) {
        if (field->editable() && field->text().empty()) {
          empty = field;
          break;
        }
      }
      if (!empty) break;
      game->tap(empty->owner());
      // The second character of a field's name is its letter: a field named "*B0" is answered with
      // the key for B.
      game->tap(*game->find(pn::keyName(empty->owner().name()[1])));
      // Leaving right after the paying key, with no further step, lets the label be read before
      // the count-up moves on.
      if (store.getInt(keys::kCoins, 0) != f.before) break;
    }
    f.stored = store.getInt(keys::kCoins, 0);
    f.showing = balance().showing();
    f.counting = balance().counting();
    return f;
  }
};

TEST_F(SolveCelebrationTest, EachPartPlaysOnlyWhereEffectsAndMotionAllowIt) {
  for (bool effectsOff : {false, true}) {
    for (bool reduced : {false, true}) {
      SCOPED_TRACE(std::string(effectsOff ? "effects off" : "effects on") +
                   (reduced ? ", reduced motion" : ", motion"));
      open(effectsOff, reduced);
      const SolveFrame f = solve();
      ASSERT_GT(f.stored, f.before) << "the level pays coins";
      // The stored setting says muted while the plan takes effects on, hence the negation. The
      // plan is the yardstick here, its own table being checked in the first test.
      const CelebrationPlan want = celebrationPlan(!effectsOff, reduced);
      // The count-up begins in the frame the coins change; still, the new value shows at once.
      ASSERT_TRUE(f.showing.has_value());
      EXPECT_EQ(f.counting, want.countUp);
      if (want.countUp) {
        EXPECT_LT(*f.showing, f.stored);
        EXPECT_GE(*f.showing, f.before);
      } else {
        EXPECT_EQ(*f.showing, f.stored);
      }
      EXPECT_EQ(burst().liveParticles() > 0, want.burst);
      // The reward cue begins after a delay, so cues are counted only once the whole time has
      // passed. By then the label must read the stored value in all four combinations.
      game->stepSeconds(kCelebrationSeconds);
      EXPECT_EQ(game->audio().oneShotCount("reward"), want.sound ? 1u : 0u);
      EXPECT_EQ(game->find<TextLabel>(pn::kCoins)->text, std::to_string(f.stored));
      game.reset();
    }
  }
}

TEST_F(SolveCelebrationTest, TheCountNeverOvershootsAndEverythingIsOverWithinItsTime) {
  open(false, false);
  const SolveFrame f = solve();
  ASSERT_TRUE(f.counting);
  std::int32_t last = *f.showing;
  bool burstEnded = false, countEnded = false;
  // The cast rounds down, so the loop never steps beyond the allowed time.
  const int frames = static_cast<int>(kCelebrationSeconds / game->frameTime);
  for (int i = 0; i < frames; ++i) {
    game->step();
    const std::int32_t now = balance().showing().value();
    ASSERT_GE(now, last);
    ASSERT_LE(now, f.stored);
    last = now;
    // Both flags latch: once the count or the burst has been seen finished in some frame, the flag
    // stays set for the checks after the loop.
    countEnded = countEnded || !balance().counting();
    burstEnded = burstEnded || burst().liveParticles() == 0;
  }
  EXPECT_TRUE(countEnded);
  EXPECT_EQ(last, f.stored);
  EXPECT_TRUE(burstEnded);
  // The cues are heard to their end within the same time: the reward cue begins late.
  for (const char* clip : {"completed", "reward"}) {
    // Samples divided by samples per second give the clip's length in seconds.
    const float seconds = static_cast<float>(sdl::synthesiseClip(clip).value().size()) /
                          static_cast<float>(sdl::kSampleRate);
    const float start = std::string_view(clip) == "reward" ? kRewardCueDelay : 0;
    EXPECT_LE(start + seconds, kCelebrationSeconds) << clip;
  }
  EXPECT_EQ(game->audio().oneShotCount("reward"), 1u);
  EXPECT_EQ(game->audio().oneShotCount("completed"), 1u);
}

TEST_F(SolveCelebrationTest, TheBurstRingsTheFigureWhereItSettles) {
  // One row, and three; a figure as wide as the card is rung above and below, the ring kept
  // inside the card and clear of the reward line.
  for (const char* quote : {"BE STILL", "WISDOM IS THE PRINCIPAL THING; THEREFORE GET WISDOM",
                            "HEAR INSTRUCTION, AND BE WISE, AND REFUSE IT NOT. WISDOM IS "
                            "THE PRINCIPAL THING; THEREFORE GET WISDOM"}) {
    SCOPED_TRACE(quote);
    start(names::kHub);
    store.setInt(keys::kSizeOfChar, 22);
    rt().shared<puzzle::staticData>().coinReward = 10;
    openQuote(quote, 99, "Proverbs 4:7");
    solve();
    const ParticleEmitter& ring = burst();
    // The ring is read right after the solve, and the letters only after the figure has stopped.
    // The test thus shows that the ring was placed for where the figure ends up, not for where it
    // was at the time.
    const Vec2 c = ring.owner().placement().centre;
    const float w = ring.burstHalfWidth, hh = ring.burstHalfHeight;
    auto& figure = *game->find<progress::successSetting>(names::kClosingFigure);
    for (int i = 0; i < 60 * 60 && figure.animating(); ++i) game->step();
    ASSERT_FALSE(figure.animating());
    std::size_t letters = 0;
    for (std::size_t k = 0; k < figure.holders.size(); ++k) {
      for (const ScreenObject* letter : figure.rowLetters(k)) {
        const Vec2 at = letter->placement().centre;
        // Offsets are measured in half-widths and half-heights, so 1 is the rim. A letter at dx
        // 0.3, dy 0.9 gives 0.09 + 0.81 = 0.90 and lies inside the ellipse. At dx 0.6, dy 0.9 the
        // sum is 1.17, which is allowed, since away from the middle only the height is checked.
        const float dx = (at.x - c.x) / w, dy = (at.y - c.y) / hh;
        if (std::abs(dx) < 0.5f) {
          EXPECT_LT(dx * dx + dy * dy, 1.0f) << letter->name();
        }
        EXPECT_LT(std::abs(dy), 1.0f) << letter->name();
        ++letters;
      }
    }
    // "BE STILL" has seven letters, the fewest of the three quotes; without this a figure with no
    // letters would pass unchecked.
    EXPECT_GE(letters, 7u);
    // Within the card.
    const ScreenObject& card = *game->find("CompletedCard");
    // The card's own width is multiplied by its scale to be comparable with placement centres.
    const float cardHalf = card.rect.width / 2 * card.placement().scale;
    EXPECT_LE(c.x + w, card.placement().centre.x + cardHalf);
    EXPECT_GE(c.x - w, card.placement().centre.x - cardHalf);
    game.reset();
  }
}

TEST_F(SolveCelebrationTest, OtherBalancesShowTheStoredValueAtOnce) {
  // The screen whose rewards (an advert, the follow links) raise the balance in place.
  start(names::kAbout);
  store.setInt(keys::kCoins, 40);
  game->step();
  StoreCountLabel* shown = game->find<StoreCountLabel>("AdvertCoins");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->showing(), 40);
  // The rise from 40 to 90 must land in a single step, with no count begun.
  store.setInt(keys::kCoins, 90);
  game->step();
  EXPECT_EQ(shown->showing(), 90);
  EXPECT_FALSE(shown->counting());
}

TEST_F(SolveCelebrationTest, ABalanceThatFallsMidCountShowsTheFallAtOnce) {
  open(false, false);
  const SolveFrame f = solve();
  ASSERT_TRUE(f.counting);
  game->step(5);
  // If the solve pays just the 10 set in open, 130 falls to 100, below even the 120 the count
  // began from.
  store.setInt(keys::kCoins, f.stored - 30);  // a hint bought while the count is on
  game->step();
  EXPECT_FALSE(balance().counting());
  EXPECT_EQ(balance().showing(), f.stored - 30);
}

TEST_F(SolveCelebrationTest, ReducedMotionAskedMidCountEndsItOnTheStoredValue) {
  open(false, false);
  const SolveFrame f = solve();
  ASSERT_TRUE(f.counting);
  // The wish is changed after the celebration has begun, so the label and the burst must heed it
  // while running: one step later the count is complete and no particle is left.
  rt().shared<Motion>().reduced = true;
  game->step();
  EXPECT_EQ(balance().showing(), f.stored);
  EXPECT_EQ(burst().liveParticles(), 0u);
}

}  // namespace
}  // namespace lq::screens
