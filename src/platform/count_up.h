#pragma once
#include <cstdint>

namespace lq {

// The number a count from `from` up to `to` shows `elapsed` seconds into `seconds`: quick
// at first, slowing as it nears `to`, never past it, and `to` itself once the time is up
// (or at once when there is no time, or nothing to count up).
std::int32_t countUpValue(std::int32_t from, std::int32_t to, float elapsed, float seconds);

}  // namespace lq
