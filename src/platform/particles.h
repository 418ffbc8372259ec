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

  void play() { emitting_ = true; }
  void stop() { emitting_ = false; }
  bool emitting() const { return emitting_; }
  std::size_t liveParticles() const { return particles_.size(); }

  void onCreate() override;
  void update(float dt) override;
  void draw(const DrawContext& ctx, DrawList& out) const override;

 private:
  struct Particle {
    float x, y, vx, vy, age;
  };
  std::vector<Particle> particles_;
  float carry_ = 0;
  unsigned seed_ = 12345;
  bool emitting_ = false;
};

}  // namespace lq
