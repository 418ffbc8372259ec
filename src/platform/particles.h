#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/drawable.h"

namespace lq {

// Soft dots that rise and fade from the object's centre, for small celebrations.
class ParticleEmitter : public ComponentOf<ParticleEmitter>, public Drawable {
 public:
  Color startColor{1, 0.85f, 0.4f, 1};
  float rate = 30;        // particles per second while emitting
  float lifetime = 1.2f;  // seconds
  float speed = 60;       // canvas units per second
  float size = 6;
  bool playOnCreate = false;

  // A burst: particles all at once from a ring round the centre (half its width and
  // height), flying outwards and slowing, each gone after `burstLifetime`. Colours take
  // turns; none means `startColor`.
  float burstHalfWidth = 0, burstHalfHeight = 0;
  float burstSpeed = 90;
  float burstLifetime = 1.0f;
  std::vector<Color> burstColors;

  void play() { emitting_ = true; }
  void stop() { emitting_ = false; }
  // Nothing new comes while the player has asked for reduced motion.
  void burst(int count);
  bool emitting() const { return emitting_; }
  std::size_t liveParticles() const { return particles_.size(); }

  void onCreate() override;
  void update(float dt) override;
  // Nothing flying and nothing coming: a still screen may sleep.
  bool resting() const override { return !emitting_ && particles_.empty(); }
  void draw(const DrawContext& ctx, DrawList& out) const override;

 private:
  struct Particle {
    float x, y, vx, vy, age;
    float life = 0;  // 0: the emitter's `lifetime`
    float drag = 0;  // speed lost per second, as a share
    Color color{};
    bool own = false;  // its own colour rather than `startColor`
  };
  float nextUnit();
  bool still() const;
  std::vector<Particle> particles_;
  float carry_ = 0;
  unsigned seed_ = 12345;
  bool emitting_ = false;
};

}  // namespace lq
