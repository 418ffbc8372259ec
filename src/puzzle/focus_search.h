#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace lq::puzzle {

// Focus moves by board index, starting from a position number (which counts spaces, so
// the start lies past the field it came from) and wrapping around the board. A board with
// no fields has nowhere to go.
namespace detail {
inline std::size_t wrapIndex(std::int64_t from, std::size_t n) {
  const auto nn = static_cast<std::int64_t>(n);
  return static_cast<std::size_t>(((from % nn) + nn) % nn);
}
}  // namespace detail

// The first field at (from + k) mod n, k = 0 .. n-1, for which suitable(index) holds.
template <class Suitable>
std::optional<std::size_t> searchForward(std::size_t n, std::int64_t from, Suitable&& suitable) {
  if (n == 0) return std::nullopt;
  const std::size_t start = detail::wrapIndex(from, n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (start + k) % n;
    if (suitable(i)) return i;
  }
  return std::nullopt;
}

// The first field at (from - k) mod n, k = 0 .. n-1, for which suitable(index) holds.
template <class Suitable>
std::optional<std::size_t> searchBackward(std::size_t n, std::int64_t from, Suitable&& suitable) {
  if (n == 0) return std::nullopt;
  const std::size_t start = detail::wrapIndex(from, n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (start + n - k) % n;
    if (suitable(i)) return i;
  }
  return std::nullopt;
}

}  // namespace lq::puzzle
