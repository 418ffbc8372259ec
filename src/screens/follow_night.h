#pragma once
#include <optional>

#include "platform/component.h"
#include "platform/types.h"

namespace lq::screens {

// The colour of the same role in the other mode's palette, when `c` is a colour of either
// palette (its alpha kept relative to the role's); nullopt for any other colour.
std::optional<Color> inMode(Color c, bool dark);

// Keeps a screen that carries the night switch readable in both modes: when the stored
// mode changes under it (and at its first update, after every builder and component has
// set its colours, before the first frame is drawn), every picture, label and particle
// colour below its object that is a palette colour takes the live mode's colour of the
// same role. Colours outside the palettes (white key letters, the board panel's own night
// tint) stay with whoever set them; what the switch itself restyles already matches.
class FollowNight : public ComponentOf<FollowNight> {
 public:
  void update(float dt) override;

 private:
  void apply(bool dark);
  std::optional<bool> shown_;
};

}  // namespace lq::screens
