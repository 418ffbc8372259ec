#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/lru_cache.h"
#include "backends/sdl/pair_kerning.h"

// FreeType's handles, so that only glyph_rasteriser.cpp sees its headers.
struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace lq::sdl {

// One font file opened for drawing, from bytes the caller keeps alive while it is open.
class GlyphFace {
 public:
  ~GlyphFace();
  GlyphFace(const GlyphFace&) = delete;
  GlyphFace& operator=(const GlyphFace&) = delete;

  // The glyph drawing `c`; 0 when the file has none.
  unsigned glyphIndex(char32_t c) const;
  // A bold file without every Spanish letter and mark draws ASCII only: the rest of its
  // text comes from the regular file, as the game's font metrics measure it.
  bool asciiOnly() const { return asciiOnly_; }
  // The advance of a glyph in font units, and the font's units per em.
  int advanceUnits(unsigned glyph) const;
  int unitsPerEm() const;
  // At `pixelSize`: from the top of a line to the baseline, and a line's drawn height.
  int ascent(int pixelSize);
  int height(int pixelSize);

 private:
  friend class GlyphRasteriser;
  explicit GlyphFace(FT_FaceRec_* face);
  bool setSize(int pixelSize);
  FT_FaceRec_* face_;
  int size_ = 0;
  bool asciiOnly_ = false;
  std::uint32_t id_;
  // For a file whose kerning is only in its positioning table (the reading faces).
  PairKerning pairs_;
};

// A run of text rasterised in white: one coverage byte per pixel, row by row. The pixel at
// (originX, originY) is the top-left of the run's line box (the point the layout places),
// so ink reaching left of the first advance or above the ascent is kept.
struct Coverage {
  int width = 0;
  int height = 0;
  int originX = 0;
  int originY = 0;
  int advance = 0;  // where the pen ends, from the origin
  std::vector<std::uint8_t> alpha;
};

// The faces one run is drawn from: its own, the regular file of its face for what an
// ASCII-only bold file lacks, and the regular sans file for a character its face has no
// glyph for (the sans file's replacement character when it has none either).
struct RunFaces {
  GlyphFace* own = nullptr;
  GlyphFace* regular = nullptr;
  GlyphFace* fallback = nullptr;
};

// Opens font files and rasterises runs of text with FreeType, unhinted. Glyphs are placed on whole
// pixels at the advances the game's font metrics measure (each advance rounded to whole
// pixels), closed up by the font's kerning pairs (its kern table, else its positioning table's), so
// the drawn run is never wider than its measure. Glyph images are kept in a small cache across
// runs.
class GlyphRasteriser {
 public:
  explicit GlyphRasteriser(std::size_t glyphCacheBytes = 256u << 10);
  ~GlyphRasteriser();
  GlyphRasteriser(const GlyphRasteriser&) = delete;
  GlyphRasteriser& operator=(const GlyphRasteriser&) = delete;

  bool ready() const { return library_ != nullptr; }
  // Nullptr with `error` set when the bytes are no font FreeType reads.
  std::unique_ptr<GlyphFace> open(const unsigned char* data, std::size_t size, std::string& error);
  // Malformed UTF-8 draws U+FFFD. Empty text gives an empty coverage.
  Coverage rasterise(std::string_view utf8, int pixelSize, const RunFaces& faces);
  void clearCache() { glyphs_.clear(); }

 private:
  struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
  };
  struct GlyphKey {
    std::uint32_t face;
    unsigned glyph;
    int size;
    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
  };
  struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& k) const {
      return (static_cast<std::size_t>(k.face) << 48) ^ (static_cast<std::size_t>(k.size) << 32) ^
             k.glyph;
    }
  };
  const Glyph* glyph(GlyphFace& face, unsigned index, int pixelSize);

  FT_LibraryRec_* library_ = nullptr;
  std::uint32_t nextFaceId_ = 1;
  LruCache<GlyphKey, Glyph, GlyphKeyHash> glyphs_;
};

}  // namespace lq::sdl
