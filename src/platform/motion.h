#pragma once

namespace lq {

// Whether the player asked the system for less motion (a desktop setting, the browser's
// media query, or an override). One per run (`Runtime::shared<Motion>()`): backends set it
// when they learn it, which may be after the first frames; screens, particles and tweens
// read it when they would move something.
struct Motion {
  bool reduced = false;
};

}  // namespace lq
