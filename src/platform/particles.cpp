#include "platform/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/motion.h"
#include "platform/runtime.h"

namespace lq {

void ParticleEmitter::onCreate() {
  if (playOnCreate) play();
}

bool ParticleEmitter::still() const {
  return alive() && runtime().shared<Motion>().reduced;
}

float ParticleEmitter::nextUnit() {
  // A small LCG: particles need to look scattered, not to be fair dice.
  seed_ = seed_ * 1103515245u + 12345u;
  return static_cast<float>((seed_ >> 8) % 10000) / 10000.0f;
}

void ParticleEmitter::burst(int count) {
  if (still()) return;
  count = std::clamp(count, 0, 400);
  for (int i = 0; i < count; ++i) {
    // Evenly round the ring, a little jitter so it does not look drawn with a compass.
    const float a = (static_cast<float>(i) + nextUnit() * 0.8f) / static_cast<float>(count) * 2 *
                    std::numbers::pi_v<float>;
    const float c = std::cos(a), s = std::sin(a);
    const float v = burstSpeed * (0.6f + 0.8f * nextUnit());
    Particle p{burstHalfWidth * c, burstHalfHeight * s, c * v, s * v, 0};
    p.life = burstLifetime * (0.75f + 0.25f * nextUnit());
    p.drag = 2.2f;
    if (!burstColors.empty()) {
      p.color = burstColors[static_cast<std::size_t>(i) % burstColors.size()];
      p.own = true;
    }
    particles_.push_back(p);
  }
}

void ParticleEmitter::update(float dt) {
  if (still()) {
    // Asked for less motion: whatever was flying is gone, and nothing new rises.
    particles_.clear();
    return;
  }
  for (auto& p : particles_) {
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    if (p.drag > 0) {
      const float keep = std::max(0.0f, 1 - p.drag * dt);
      p.vx *= keep;
      p.vy *= keep;
    }
    p.age += dt;
  }
  std::erase_if(particles_,
                [&](const Particle& p) { return p.age >= (p.life > 0 ? p.life : lifetime); });
  if (!emitting_) return;
  carry_ += rate * dt;
  // Bounded so a long frame cannot flood the list.
  const int n = std::min(static_cast<int>(carry_), 200);
  carry_ -= static_cast<float>(static_cast<int>(carry_));
  for (int i = 0; i < n; ++i) {
    const float a = nextUnit() * 2 * std::numbers::pi_v<float>;
    particles_.push_back(
        {0, 0, std::cos(a) * speed * 0.5f, speed * (0.6f + std::sin(a) * 0.4f), 0});
  }
}

void ParticleEmitter::draw(const DrawContext& ctx, DrawList& out) const {
  const float cx = ctx.rect.left + ctx.rect.width / 2;
  const float cy = ctx.rect.top + ctx.rect.height / 2;
  for (const auto& p : particles_) {
    Color c = p.own ? p.color : startColor;
    c.a *= ctx.alpha * (1 - p.age / (p.life > 0 ? p.life : lifetime));
    out.items.push_back(
        RingDraw{cx + p.x * ctx.scale, cy - p.y * ctx.scale, size * ctx.scale / 2, 0, 1, c});
  }
}

}  // namespace lq
