#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lq::puzzle::fuzz {

// Reads a fuzz case's settings and text from its bytes; past the end every byte reads 0.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> d) : d_(d) {}
  std::uint8_t byte() { return at_ < d_.size() ? d_[at_++] : 0; }
  std::int16_t int16() {
    const auto lo = byte();
    return static_cast<std::int16_t>(lo | (byte() << 8));
  }
  std::string bytes(std::size_t n) {
    const auto piece = take(n);
    return {piece.begin(), piece.end()};
  }
  std::span<const std::uint8_t> take(std::size_t n) {
    n = std::min(n, d_.size() - at_);
    const auto out = d_.subspan(at_, n);
    at_ += n;
    return out;
  }
  bool done() const { return at_ >= d_.size(); }

 private:
  std::span<const std::uint8_t> d_;
  std::size_t at_ = 0;
};

// Quotes that once broke, or nearly broke, a board: empty, blank, one letter, malformed
// and truncated UTF-8, one letter many times, words longer than a row, letters outside
// A-Z, asterisks of the quote's own.
inline std::vector<std::string> awkwardQuotes(std::size_t longest) {
  return {"",
          " ",
          "A",
          "HELLO WORLD",
          "a\xC0\xAF b\xFF\xFE",
          "\xED\xA0\x80\xE2\x82",
          std::string(longest, 'E'),
          "SUPERCALIFRAGILISTIC EXPIALIDOCIOUS",
          "\xC3\xA7"
          "ava \xC3\xB1u, it's 7 o'clock",
          "A * B ** C"};
}

}  // namespace lq::puzzle::fuzz
