#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace lq::sdl {

// The kerning of a font that keeps it only in its OpenType positioning table (GPOS): the
// pair adjustment lookups of its "kern" features, read straight from the file's bytes.
// Only the first glyph's horizontal advance is taken, which is what kerning sets; every
// offset is checked against the table, so a damaged table kerns nothing rather than
// reading past it.
class PairKerning {
 public:
  // From the whole font file (an empty reader when it has no usable GPOS table).
  static PairKerning fromFont(std::span<const std::uint8_t> font);

  bool empty() const { return subtables_.empty(); }
  // The change to `left`'s advance before `right`, in font units.
  int adjustment(unsigned left, unsigned right) const;

 private:
  struct Lookup {
    std::vector<std::size_t> subtables;  // offsets into table_
  };
  std::span<const std::uint8_t> table_;
  std::vector<Lookup> subtables_;
};

}  // namespace lq::sdl
