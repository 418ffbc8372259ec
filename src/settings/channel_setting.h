#pragma once
#include <cstdint>
#include <string_view>

#include "platform/prefs.h"

namespace lq::settings {

// "Muted" and "FxMuted": 0 = sound on. Flipping turns any non-zero value into 0 and 0
// into 1, and stores it at once.
std::int32_t flippedMute(std::int32_t stored);
std::int32_t flipMuteSetting(Prefs& prefs, std::string_view key);

}  // namespace lq::settings
