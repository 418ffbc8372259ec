// Counting a number up, particle bursts, and what the player's wish for less motion stills.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/animator.h"
#include "platform/count_up.h"
#include "platform/motion.h"
#include "platform/particles.h"
#include "platform/runtime.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

TEST(CountUpTest, RisesWithoutOvershootAndEndsOnTheTarget) {
  const struct {
    std::int32_t from, to;
    float seconds;
  } cases[] = {
      {0, 10, 0.9f},       // the usual level's coins
      {95, 96, 0.9f},      // one coin
      {1234, 1244, 0.5f},  // a large balance
      {0, 2000000000, 1},  // a span that does not fit a float's whole numbers
      {-20, 5, 0.9f},      // from below zero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    EXPECT_EQ(countUpValue(c.from, c.to, 0, c.seconds), c.from);
    std::int32_t last = c.from;
    for (float t = 0; t < c.seconds; t += 1.0f / 60) {
      const std::int32_t v = countUpValue(c.from, c.to, t, c.seconds);
      ASSERT_GE(v, last) << t;
      ASSERT_LE(v, c.to) << t;
      last = v;
    }
    EXPECT_EQ(countUpValue(c.from, c.to, c.seconds, c.seconds), c.to);
    EXPECT_EQ(countUpValue(c.from, c.to, c.seconds * 5, c.seconds), c.to);
    // Half-way it has come more than half the way: the count slows towards its end.
    EXPECT_GT(countUpValue(c.from, c.to, c.seconds / 2, c.seconds) - static_cast<double>(c.from),
              (static_cast<double>(c.to) - c.from) / 2 - 1);
  }
}

TEST(CountUpTest, AFallOrNoTimeShowsTheTargetAtOnce) {
  EXPECT_EQ(countUpValue(50, 20, 0, 1), 20);
  EXPECT_EQ(countUpValue(5, 5, 0, 1), 5);
  EXPECT_EQ(countUpValue(0, 10, 0, 0), 10);
  EXPECT_EQ(countUpValue(0, 10, 0, -1), 10);
}

// One tween, a pulse that grows the object and brings it back.
class PulseStyle : public Style {
 public:
  std::optional<Tween> tween(std::string_view trigger) const override {
    if (trigger != "grow") return std::nullopt;
    Tween t;
    t.duration = 0.5f;
    t.scaleTo = 1.5f;
    return t;
  }
};

class ParticleMotionTest : public testing::HeadlessTest {
 protected:
  void SetUp() override {
    startWith([this](ScreenObject& root) {
      ScreenObject& o = root.addChild("Sparks");
      o.rect = {0, 0, 10, 10};
      sparks = &o.addComponent<ParticleEmitter>();
      sparks->burstHalfWidth = 100;
      sparks->burstHalfHeight = 40;
      sparks->burstLifetime = 1.0f;
      ScreenObject& k = root.addChild("Key");
      key = &k.addComponent<Animator>();
    });
    rt().setStyle(&style);
  }
  PulseStyle style;
  ParticleEmitter* sparks = nullptr;
  Animator* key = nullptr;
};

TEST_F(ParticleMotionTest, ABurstStartsOnItsRingFliesOutAndIsGoneWithinItsLifetime) {
  sparks->burst(24);
  EXPECT_EQ(sparks->liveParticles(), 24u);
  game->step();
  const DrawList& first = rt().drawList();
  std::size_t rings = 0;
  for (const auto& item : first.items) {
    if (const auto* r = std::get_if<RingDraw>(&item)) {
      ++rings;
      // Round the ring the burst was given, not from its centre.
      const Vec2 c = rt().screenRoot()->find("Sparks")->placement().centre;
      const float dx = (r->centreX - c.x) / 100, dy = (r->centreY - c.y) / 40;
      EXPECT_GT(dx * dx + dy * dy, 0.8f);
    }
  }
  EXPECT_EQ(rings, 24u);
  game->stepSeconds(1.0f);
  EXPECT_EQ(sparks->liveParticles(), 0u);
  EXPECT_FALSE(sparks->emitting()) << "a burst is not a stream";
}

TEST_F(ParticleMotionTest, ReducedMotionStillsBurstsStreamsAndTweens) {
  sparks->play();
  game->step(10);
  ASSERT_GT(sparks->liveParticles(), 0u);
  rt().shared<Motion>().reduced = true;
  game->step();
  EXPECT_EQ(sparks->liveParticles(), 0u) << "what was flying is gone";
  sparks->burst(24);
  game->step(10);
  EXPECT_EQ(sparks->liveParticles(), 0u);

  // A pulse stands at its resting state at once; nothing plays on.
  key->setTrigger("grow");
  EXPECT_TRUE(key->wasTriggered("grow"));
  EXPECT_FALSE(key->playing());
  EXPECT_FLOAT_EQ(key->owner().visual.scale, 1);

  rt().shared<Motion>().reduced = false;
  key->setTrigger("grow");
  EXPECT_TRUE(key->playing()) << "and plays once motion is allowed";
  game->step(30);
  EXPECT_GT(sparks->liveParticles(), 0u) << "the stream carries on once motion is allowed";
}

}  // namespace
}  // namespace lq
