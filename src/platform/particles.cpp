#include "platform/particles.h"

#include <algorithm>
#include <cmath>

namespace lq {

void ParticleEmitter::onCreate() {
  if (playOnCreate) play();
}

void ParticleEmitter::update(float dt) {
  for (auto& p : particles_) {
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  if (!emitting_) return;
  carry_ += rate * dt;
  // Bounded so a long frame cannot flood the list.
  const int n = std::min(static_cast<int>(carry_), 200);
  carry_ -= static_cast<float>(static_cast<int>(carry_));
  for (int i = 0; i < n; ++i) {
    // A small LCG: particles need to look scattered, not to be fair dice.
    seed_ = seed_ * 1103515245u + 12345u;
    const float a = static_cast<float>((seed_ >> 8) % 6283) / 1000.0f;
    particles_.push_back(
        {0, 0, std::cos(a) * speed * 0.5f, speed * (0.6f + std::sin(a) * 0.4f), 0});
  }
}

void ParticleEmitter::draw(const DrawContext& ctx, DrawList& out) const {
  const float cx = ctx.rect.left + ctx.rect.width / 2;
  const float cy = ctx.rect.top + ctx.rect.height / 2;
  for (const auto& p : particles_) {
    Color c = startColor;
    c.a *= ctx.alpha * (1 - p.age / lifetime);
    out.items.push_back(
        RingDraw{cx + p.x * ctx.scale, cy - p.y * ctx.scale, size * ctx.scale / 2, 0, 1, c});
  }
}

}  // namespace lq
