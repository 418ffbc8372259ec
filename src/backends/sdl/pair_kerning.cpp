/*
 * Finds a font's kerning and answers how far a pair of glyphs moves together or apart. fromFont
 * walks the file's table directory to GPOS, collects the lookups its kern features name and keeps
 * the offsets of their pair adjustment subtables, without reading the pairs in them. adjustment
 * does that later, pair by pair: coverage admits the left glyph, then a pair list or a class
 * matrix gives the value. Both read their numbers through Bytes, whose failed reads end a search
 * with no result. The reader holds a view of the caller's font bytes, not a copy, so those bytes
 * must outlive it.
 */
#include "backends/sdl/pair_kerning.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace lq::sdl {
namespace {

// Big-endian reads that fail (nullopt) outside the bytes.
struct Bytes {
  std::span<const std::uint8_t> b;
  std::optional<std::uint16_t> u16(std::size_t at) const {
    // The second test catches at + 2 wrapping past the largest size_t, which the first would take
    // for a small offset in range.
    if (at + 2 > b.size() || at + 2 < at) return std::nullopt;
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
  }
  std::optional<std::uint32_t> u32(std::size_t at) const {
    const auto hi = u16(at);
    const auto lo = u16(at + 2);
    if (!hi || !lo) return std::nullopt;
    return (std::uint32_t{*hi} << 16) | *lo;
  }
};

// GPOS lookup types: 2 adjusts pairs, 9 wraps a subtable of another type behind a 32-bit offset.
constexpr std::uint16_t kPairAdjustment = 2;
constexpr std::uint16_t kExtension = 9;

// The coverage index of `glyph`, or nullopt when the table does not cover it.
std::optional<std::size_t> coverageIndex(const Bytes& t, std::size_t at, unsigned glyph) {
  // Both formats begin with a format number and a count, and both are binary searched, so their
  // entries must ascend by glyph. Out of order, a covered glyph may be missed, but the loop still
  // ends.
  const auto format = t.u16(at);
  const auto count = t.u16(at + 2);
  if (!format || !count) return std::nullopt;
  std::size_t lo = 0;
  std::size_t hi = *count;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (*format == 1) {
      const auto g = t.u16(at + 4 + 2 * mid);
      if (!g) return std::nullopt;
      if (*g == glyph) return mid;
      if (*g < glyph)
        lo = mid + 1;
      else
        hi = mid;
    } else if (*format == 2) {
      // A range is 6 bytes: first glyph, last glyph, and the coverage index of the first. In a
      // range 40 to 45 that starts at index 10, glyph 42 gets index 12.
      const std::size_t r = at + 4 + 6 * mid;
      const auto start = t.u16(r);
      const auto end = t.u16(r + 2);
      const auto index = t.u16(r + 4);
      if (!start || !end || !index) return std::nullopt;
      if (glyph < *start)
        hi = mid;
      else if (glyph > *end)
        lo = mid + 1;
      else
        return *index + (glyph - *start);
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Class 0 is the answer for a glyph listed nowhere and for a failed read alike. It is also a real
// class, with its own row and column in the matrix subtableAdjustment reads.
std::uint16_t glyphClass(const Bytes& t, std::size_t at, unsigned glyph) {
  const auto format = t.u16(at);
  if (format == 1) {
    const auto first = t.u16(at + 2);
    const auto count = t.u16(at + 4);
    // The subtraction is unsigned, so the test for a glyph below the first has to come before it.
    // With first 10 and count 5, glyph 14 reads the last entry and glyph 15 gets class 0.
    if (!first || !count || glyph < *first || glyph - *first >= *count) return 0;
    return t.u16(at + 6 + 2 * (glyph - *first)).value_or(0);
  }
  if (format == 2) {
    const auto count = t.u16(at + 2);
    if (!count) return 0;
    std::size_t lo = 0;
    std::size_t hi = *count;
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      const std::size_t r = at + 4 + 6 * mid;
      const auto start = t.u16(r);
      const auto end = t.u16(r + 2);
      if (!start || !end) return 0;
      if (glyph < *start)
        hi = mid;
      else if (glyph > *end)
        lo = mid + 1;
      else
        return t.u16(r + 4).value_or(0);
    }
  }
  return 0;
}

// Two bytes for each of the low eight format bits that is set: 0x0005 has two, so its record takes
// 4 bytes.
std::size_t valueSize(std::uint16_t format) {
  return 2 * static_cast<std::size_t>(std::popcount(static_cast<unsigned>(format & 0xFF)));
}

// The first value record's horizontal advance at `at`, 0 when it has none.
int xAdvance(const Bytes& t, std::size_t at, std::uint16_t format) {
  if (!(format & 0x4)) return 0;
  // Fields lie in bit order, so the advance (bit 0x4) comes after those of bits 0x1 and 0x2 that
  // are present: 2 bytes in for format 0x0005, at the start for 0x0004.
  const auto v = t.u16(at + valueSize(format & 0x3));
  // The stored value is signed: 0xFFCE is -50, which draws the pair closer.
  return v ? static_cast<std::int16_t>(*v) : 0;
}

// The adjustment of one pair adjustment subtable, or nullopt when it does not apply.
std::optional<int> subtableAdjustment(const Bytes& t, std::size_t at, unsigned left,
                                      unsigned right) {
  // To adjustment, nullopt and 0 differ: nullopt lets it try the lookup's next subtable, while a 0
  // found here settles the pair.
  const auto format = t.u16(at);
  const auto coverage = t.u16(at + 2);
  const auto format1 = t.u16(at + 4);
  const auto format2 = t.u16(at + 6);
  if (!format || !coverage || !format1 || !format2) return std::nullopt;
  const auto index = coverageIndex(t, at + *coverage, left);
  if (!index) return std::nullopt;
  const std::size_t record = valueSize(*format1) + valueSize(*format2);
  if (*format == 1) {
    const auto sets = t.u16(at + 8);
    if (!sets || *index >= *sets) return std::nullopt;
    const auto setOffset = t.u16(at + 10 + 2 * *index);
    if (!setOffset) return std::nullopt;
    const std::size_t set = at + *setOffset;
    const auto count = t.u16(set);
    if (!count) return std::nullopt;
    // An entry is the second glyph's id and then both value records, even though only the first is
    // used. With formats 0x0004 and 0 the record is 2 bytes and the stride 4.
    const std::size_t stride = 2 + record;
    std::size_t lo = 0;
    std::size_t hi = *count;
    while (lo < hi) {
      const std::size_t mid = (lo + hi) / 2;
      const auto second = t.u16(set + 2 + stride * mid);
      if (!second) return std::nullopt;
      if (*second == right) return xAdvance(t, set + 2 + stride * mid + 2, *format1);
      if (*second < right)
        lo = mid + 1;
      else
        hi = mid;
    }
    return std::nullopt;
  }
  if (*format == 2) {
    const auto classDef1 = t.u16(at + 8);
    const auto classDef2 = t.u16(at + 10);
    const auto class1Count = t.u16(at + 12);
    const auto class2Count = t.u16(at + 14);
    if (!classDef1 || !classDef2 || !class1Count || !class2Count) return std::nullopt;
    const std::uint16_t c1 = glyphClass(t, at + *classDef1, left);
    const std::uint16_t c2 = glyphClass(t, at + *classDef2, right);
    if (c1 >= *class1Count || c2 >= *class2Count) return std::nullopt;
    // The matrix is stored row by row, a row for each left class. With 3 right classes and 2-byte
    // records, classes 2 and 1 are found at 16 + (2 * 3 + 1) * 2 = 30 bytes into the subtable.
    const std::size_t value = at + 16 + (static_cast<std::size_t>(c1) * *class2Count + c2) * record;
    return xAdvance(t, value, *format1);
  }
  return std::nullopt;
}

}  // namespace

PairKerning PairKerning::fromFont(std::span<const std::uint8_t> font) {
  PairKerning out;
  const Bytes file{font};
  const auto tables = file.u16(4);
  if (!tables) return out;
  std::optional<std::size_t> gposAt;
  std::size_t gposSize = 0;
  for (std::size_t i = 0; i < *tables; ++i) {
    const std::size_t entry = 12 + 16 * i;
    if (entry + 16 > font.size()) return out;
    if (font[entry] == 'G' && font[entry + 1] == 'P' && font[entry + 2] == 'O' &&
        font[entry + 3] == 'S') {
      // The length is compared with what remains after the offset, so no sum of the two can wrap.
      const auto offset = file.u32(entry + 8);
      const auto length = file.u32(entry + 12);
      if (!offset || !length || *offset > font.size() || *length > font.size() - *offset)
        return out;
      gposAt = *offset;
      gposSize = *length;
    }
  }
  if (!gposAt) return out;
  // From here on offsets count from the start of GPOS, not of the file.
  out.table_ = font.subspan(*gposAt, gposSize);
  const Bytes t{out.table_};
  const auto featureList = t.u16(6);
  const auto lookupList = t.u16(8);
  if (!featureList || !lookupList) return out;
  // The lookups of every "kern" feature, each once, in lookup order.
  std::vector<std::uint16_t> lookups;
  const auto features = t.u16(*featureList);
  for (std::size_t i = 0; features && i < *features; ++i) {
    const std::size_t record = *featureList + 2 + 6 * i;
    if (record + 6 > out.table_.size()) break;
    if (!(out.table_[record] == 'k' && out.table_[record + 1] == 'e' &&
          out.table_[record + 2] == 'r' && out.table_[record + 3] == 'n'))
      continue;
    const auto feature = t.u16(record + 4);
    if (!feature) continue;
    // The feature's own offset counts from the feature list. Its lookup count is 2 bytes in, with
    // the indices right behind it.
    const std::size_t at = *featureList + *feature;
    const auto count = t.u16(at + 2);
    for (std::size_t k = 0; count && k < *count; ++k)
      if (const auto index = t.u16(at + 4 + 2 * k)) lookups.push_back(*index);
  }
  // Features may share a lookup, and adjustment adds lookups up, so a repeat would kern twice: 7,
  // 3, 7 becomes 3, 7.
  std::sort(lookups.begin(), lookups.end());
  lookups.erase(std::unique(lookups.begin(), lookups.end()), lookups.end());
  const auto lookupCount = t.u16(*lookupList);
  for (const std::uint16_t index : lookups) {
    if (!lookupCount || index >= *lookupCount) continue;
    const auto offset = t.u16(*lookupList + 2 + 2 * index);
    if (!offset) continue;
    const std::size_t at = *lookupList + *offset;
    const auto type = t.u16(at);
    const auto count = t.u16(at + 4);
    if (!type || !count || (*type != kPairAdjustment && *type != kExtension)) continue;
    Lookup lookup;
    for (std::size_t s = 0; s < *count; ++s) {
      const auto sub = t.u16(at + 6 + 2 * s);
      if (!sub) break;
      std::size_t subtable = at + *sub;
      if (*type == kExtension) {
        const auto wrapped = t.u16(subtable + 2);
        const auto extension = t.u32(subtable + 4);
        if (!wrapped || !extension || *wrapped != kPairAdjustment) continue;
        // The wrapped offset counts from the extension subtable itself, hence the addition.
        subtable += *extension;
      }
      lookup.subtables.push_back(subtable);
    }
    // A lookup left without subtables is dropped, so empty() is true when nothing usable was
    // found.
    if (!lookup.subtables.empty()) out.subtables_.push_back(std::move(lookup));
  }
  return out;
}

// Both arguments are glyph ids, not characters. Lookups giving -40 and -10 make -50; a pair found
// nowhere makes 0.
int PairKerning::adjustment(unsigned left, unsigned right) const {
  const Bytes t{table_};
  int total = 0;
  // Within a lookup the first subtable that holds the pair decides; lookups add up.
  for (const Lookup& lookup : subtables_) {
    for (const std::size_t at : lookup.subtables) {
      if (const auto a = subtableAdjustment(t, at, left, right)) {
        total += *a;
        break;
      }
    }
  }
  return total;
}

}  // namespace lq::sdl
