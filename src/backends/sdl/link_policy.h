#pragma once
// The link policy is the platform's, so every backend and the game's own settings check
// links alike; the desktop's callers keep their names.
#include "platform/link_policy.h"

namespace lq::sdl {
using lq::checkLink;
using lq::LinkCheck;
using lq::LinkVerdict;
}  // namespace lq::sdl
