#include "screens/title_sequence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/animator.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "screens/emblems.h"
#include "screens/kit.h"

namespace lq::screens {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// Each emblem sets out a little after the one before it.
constexpr float kStagger = 0.025f;
// Where they come from: beyond the page's corners.
constexpr float kFarRadius = 520;
// The ring's slow turn on the intro, in turns a second.
constexpr float kTurnRate = 0.02f;

float easeOut(float x) {
  const float k = 1 - std::clamp(x, 0.0f, 1.0f);
  return 1 - k * k * k;
}

// The share of its glide an emblem has made.
float progressOf(int i, float t, float gatherSeconds) {
  const float travel = std::max(0.05f, gatherSeconds - kStagger * 12);
  return easeOut((t - kStagger * static_cast<float>(i)) / travel);
}

}  // namespace

Vec2 EmblemGather::placeAt(int i, int n, float t, Phase phase, float gatherSeconds, float radius) {
  const float base = kTwoPi * static_cast<float>(i) / static_cast<float>(std::max(1, n));
  if (phase == Phase::Turn) {
    const float a = base + kTwoPi * kTurnRate * t;
    return {radius * std::sin(a), radius * std::cos(a)};
  }
  const float k = progressOf(i, t, gatherSeconds);
  // They arrive along a gentle spiral: a quarter turn on the way in.
  const float a = base - (1 - k) * kTwoPi / 4;
  const float r = kFarRadius + (radius - kFarRadius) * k;
  return {r * std::sin(a), r * std::cos(a)};
}

float EmblemGather::alphaAt(int i, float t, Phase phase, float gatherSeconds) {
  if (phase == Phase::Turn) return 1;
  return std::clamp(progressOf(i, t, gatherSeconds) * 1.5f, 0.0f, 1.0f);
}

void EmblemGather::onCreate() {
  place();
}

void EmblemGather::update(float dt) {
  if (!(dt > 0)) return;
  // A gathered ring stays still until the intro turns it.
  if (phase == Phase::Gather && t_ > gatherSeconds) return;
  t_ += std::min(dt, 0.1f);
  place();
}

void EmblemGather::place() {
  const int n = static_cast<int>(emblems.size());
  for (int i = 0; i < n; ++i) {
    ScreenObject* e = emblems[static_cast<std::size_t>(i)];
    const Vec2 at = placeAt(i, n, t_, phase, gatherSeconds, radius);
    e->rect.x = centre.x + at.x;
    e->rect.y = centre.y + at.y;
    if (auto* img = e->getComponent<Image>()) img->color.a = alphaAt(i, t_, phase, gatherSeconds);
  }
}

void SkipOnKey::onCreate() {
  runtime().onKey().add(lifetime(), [this](const KeyEvent& e) {
    using K = KeyEvent::Key;
    if (e.key == K::Tab || e.key == K::Left || e.key == K::Right || e.key == K::Up ||
        e.key == K::Down)
      return;
    if (skip_) skip_();
  });
}

ScreenObject& titleSequence(ScreenObject& root, const Palette& p, std::string line,
                            EmblemGather::Phase phase, float gatherSeconds) {
  ScreenObject& block = root.addChild("TitleBlock");
  block.rect = {0, 60, 420, 200};
  auto& gather = block.addComponent<EmblemGather>();
  gather.phase = phase;
  gather.gatherSeconds = gatherSeconds;
  gather.centre = {0, 100};
  for (const std::string_view chapter : emblemChapters()) {
    ScreenObject& e = block.addChild("TitleEmblem_" + std::string(chapter));
    e.rect = {0, 100, 34, 34};
    e.addComponent<Image>(emblemSprite(chapter, EmblemState::Open)).raycastTarget = false;
    gather.emblems.push_back(&e);
  }
  ScreenObject& star = block.addChild("TitleStar");
  star.rect = {0, 100, 64, 64};
  star.addComponent<Image>(std::string(sprite::kStar), p.accent).raycastTarget = false;
  ScreenObject& words = block.addChild("TitleWords");
  kit::label(words, "Title", {0, -50, 420, 60}, tr("Lumenquill"), 44, p.ink, true);
  kit::label(words, "TitleLine", {0, -98, 420, 30}, std::move(line), 18, p.inkSoft);
  // The name comes up as the ring closes; on the intro only its line is new.
  if (phase == EmblemGather::Phase::Gather) {
    words.addComponent<Animator>().setTrigger("open");
  } else {
    words.find("TitleLine")->addComponent<Animator>().setTrigger("open");
  }
  return block;
}

}  // namespace lq::screens
