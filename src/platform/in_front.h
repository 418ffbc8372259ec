#pragma once

namespace lq {

// Whether the game is the player's front window (a `Runtime::shared` object the program
// keeps current; a build that cannot tell leaves it true). Play time counts only then.
struct GameInFront {
  bool inFront = true;
};

}  // namespace lq
