/*
 * Flips a stored mute setting; a missing key reads as 0, so its first flip stores 1.
 */
#include "settings/channel_setting.h"

namespace lq::settings {

std::int32_t flippedMute(std::int32_t stored) {
  return stored != 0 ? 0 : 1;
}

std::int32_t flipMuteSetting(Prefs& prefs, std::string_view key) {
  const std::int32_t next = flippedMute(prefs.getInt(key, 0));
  prefs.setInt(key, next);
  return next;
}

}  // namespace lq::settings
