#include "backends/sdl/glyph_rasteriser.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/utf8.h"

#if LQ_FREETYPE_MODULES
// The modules of the FreeType the game links in (their names are FreeType's own).
extern "C" {
extern const FT_Module_Class psnames_module_class;
extern const FT_Module_Class psaux_module_class;
extern const FT_Module_Class pshinter_module_class;
extern const FT_Module_Class sfnt_module_class;
extern const FT_Module_Class tt_driver_class;
extern const FT_Module_Class cff_driver_class;
extern const FT_Module_Class ft_smooth_renderer_class;
}
#endif

namespace lq::sdl {
namespace {

#if LQ_FREETYPE_MODULES
void* ftAlloc(FT_Memory, long size) {
  return std::malloc(static_cast<std::size_t>(size));
}
void ftFree(FT_Memory, void* block) {
  std::free(block);
}
void* ftRealloc(FT_Memory, long, long size, void* block) {
  return std::realloc(block, static_cast<std::size_t>(size));
}
FT_MemoryRec_ ftMemory{nullptr, ftAlloc, ftFree, ftRealloc};

// Only what the game's fonts need: TrueType and CFF outlines in sfnt files, drawn
// anti-aliased. FT_Init_FreeType would bring in every font format FreeType reads, and the
// code of each of them would be mapped at every start.
FT_Library openLibrary() {
  FT_Library library = nullptr;
  if (FT_New_Library(&ftMemory, &library) != 0) return nullptr;
  for (const FT_Module_Class* module :
       {&psnames_module_class, &psaux_module_class, &pshinter_module_class, &sfnt_module_class,
        &tt_driver_class, &cff_driver_class, &ft_smooth_renderer_class}) {
    if (FT_Add_Module(library, module) != 0) {
      FT_Done_Library(library);
      return nullptr;
    }
  }
  return library;
}
void closeLibrary(FT_Library library) {
  FT_Done_Library(library);
}
#else
FT_Library openLibrary() {
  FT_Library library = nullptr;
  return FT_Init_FreeType(&library) == 0 ? library : nullptr;
}
void closeLibrary(FT_Library library) {
  FT_Done_FreeType(library);
}
#endif

// The letters and marks of the game's two languages beyond ASCII that every face must
// draw; a bold file lacking one of them draws ASCII only (scripts/font-metrics measures it
// so).
constexpr char32_t kRequiredBeyondAscii[] = {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDC, 0xD1, 0xE1, 0xE9,
                                             0xED, 0xF3, 0xFA, 0xFC, 0xF1, 0xBF, 0xA1, 0xAB, 0xBB};

int ceilPixels(FT_Pos v) {
  return static_cast<int>((v + 63) >> 6);
}

}  // namespace

GlyphFace::GlyphFace(FT_FaceRec_* face) : face_(face), id_(0) {
  asciiOnly_ = std::any_of(std::begin(kRequiredBeyondAscii), std::end(kRequiredBeyondAscii),
                           [this](char32_t c) { return glyphIndex(c) == 0; });
}

GlyphFace::~GlyphFace() {
  FT_Done_Face(face_);
}

unsigned GlyphFace::glyphIndex(char32_t c) const {
  return FT_Get_Char_Index(face_, c);
}

int GlyphFace::advanceUnits(unsigned glyph) const {
  FT_Fixed advance = 0;
  if (FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
  return static_cast<int>(advance);
}

int GlyphFace::unitsPerEm() const {
  return std::max<int>(1, face_->units_per_EM);
}

bool GlyphFace::setSize(int pixelSize) {
  if (size_ == pixelSize) return true;
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  size_ = pixelSize;
  return true;
}

int GlyphFace::ascent(int pixelSize) {
  if (!setSize(pixelSize)) return pixelSize;
  return ceilPixels(FT_MulFix(face_->ascender, face_->size->metrics.y_scale));
}

int GlyphFace::height(int pixelSize) {
  if (!setSize(pixelSize)) return pixelSize;
  return ceilPixels(FT_MulFix(face_->ascender - face_->descender, face_->size->metrics.y_scale));
}

GlyphRasteriser::GlyphRasteriser(std::size_t glyphCacheBytes) : glyphs_(glyphCacheBytes) {
  library_ = openLibrary();
}

GlyphRasteriser::~GlyphRasteriser() {
  // The cache holds copies only; the faces are the caller's and are closed before this.
  glyphs_.clear();
  if (library_) closeLibrary(library_);
}

std::unique_ptr<GlyphFace> GlyphRasteriser::open(const unsigned char* data, std::size_t size,
                                                 std::string& error) {
  if (!library_) {
    error = "the font library did not start";
    return nullptr;
  }
  FT_Face face = nullptr;
  if (const FT_Error e = FT_New_Memory_Face(library_, data, static_cast<FT_Long>(size), 0, &face);
      e != 0) {
    error = fmt::format("FreeType error {}", e);
    return nullptr;
  }
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    error = "not a scalable font";
    return nullptr;
  }
  std::unique_ptr<GlyphFace> opened(new GlyphFace(face));
  opened->id_ = nextFaceId_++;
  if (!FT_HAS_KERNING(face)) opened->pairs_ = PairKerning::fromFont({data, size});
  return opened;
}

const GlyphRasteriser::Glyph* GlyphRasteriser::glyph(GlyphFace& face, unsigned index,
                                                     int pixelSize) {
  const GlyphKey key{face.id_, index, pixelSize};
  if (const Glyph* g = glyphs_.find(key)) return g;
  if (!face.setSize(pixelSize)) return nullptr;
  FT_Face f = face.face_;
  // Outlines as drawn, unhinted: their shapes keep to the unhinted advances the metrics
  // place them at, as the page's canvas draws them, and a first frame spares the font's
  // hinting programs (a few hundred thousand instructions per size of a face).
  if (FT_Load_Glyph(f, index, FT_LOAD_NO_HINTING) != 0) return nullptr;
  if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
  const FT_Bitmap& bitmap = f->glyph->bitmap;
  Glyph g;
  g.left = f->glyph->bitmap_left;
  g.top = f->glyph->bitmap_top;
  g.width = static_cast<int>(bitmap.width);
  g.height = static_cast<int>(bitmap.rows);
  g.alpha.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
  for (int y = 0; y < g.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < g.width; ++x) {
      std::uint8_t a = 0;
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        a = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        a = static_cast<std::uint8_t>(
            bitmap.num_grays == 256 ? row[x] : row[x] * 255 / std::max(1, bitmap.num_grays - 1));
      }
      g.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) +
              static_cast<std::size_t>(x)] = a;
    }
  }
  const std::size_t cost = g.alpha.size() + sizeof(Glyph);
  return &glyphs_.insert(key, std::move(g), cost);
}

Coverage GlyphRasteriser::rasterise(std::string_view utf8, int pixelSize, const RunFaces& faces) {
  Coverage out;
  if (!faces.own || utf8.empty() || pixelSize <= 0) return out;
  GlyphFace& own = *faces.own;
  const int ascent = own.ascent(pixelSize);
  const int lineHeight = own.height(pixelSize);

  // Glyphs are found again when blitted: a later glyph of the run may have pushed an
  // earlier one out of the cache.
  struct Placed {
    GlyphFace* face;
    unsigned index;
    int x;
    int y;
  };
  std::vector<Placed> placed;
  int pen = 0;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = lineHeight;
  GlyphFace* previousFace = nullptr;
  unsigned previous = 0;
  for (const char32_t c : utf8::decode(utf8)) {
    GlyphFace* face = &own;
    if (c >= 0x80 && own.asciiOnly() && faces.regular) face = faces.regular;
    unsigned index = face->glyphIndex(c);
    if (index == 0 && faces.fallback && faces.fallback != face) {
      // Shown, never dropped: the sans file's glyph, or its replacement character.
      unsigned sans = faces.fallback->glyphIndex(c);
      if (sans == 0) sans = faces.fallback->glyphIndex(utf8::kReplacement);
      if (sans != 0) {
        face = faces.fallback;
        index = sans;
      }
    }
    if (face == previousFace && previous != 0 && index != 0 && FT_HAS_KERNING(face->face_) &&
        face->setSize(pixelSize)) {
      FT_Vector kern{0, 0};
      if (FT_Get_Kerning(face->face_, previous, index, FT_KERNING_DEFAULT, &kern) == 0)
        pen += static_cast<int>(kern.x >> 6);
    } else if (face == previousFace && previous != 0 && index != 0 && !face->pairs_.empty()) {
      pen += static_cast<int>(
          std::lround(static_cast<double>(face->pairs_.adjustment(previous, index)) * pixelSize /
                      face->unitsPerEm()));
    }
    // A glyph from another file sits on the same baseline as the run's own.
    const int baseline = ascent;
    if (const Glyph* g = glyph(*face, index, pixelSize); g && g->width > 0 && g->height > 0) {
      const Placed p{face, index, pen + g->left, baseline - g->top};
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x + g->width);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y + g->height);
      placed.push_back(p);
    }
    pen += static_cast<int>(std::lround(static_cast<double>(face->advanceUnits(index)) * pixelSize /
                                        face->unitsPerEm()));
    maxX = std::max(maxX, pen);
    previousFace = face;
    previous = index;
  }
  out.advance = pen;
  out.originX = -minX;
  out.originY = -minY;
  out.width = maxX - minX;
  out.height = maxY - minY;
  out.alpha.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
  for (const Placed& p : placed) {
    const Glyph* found = glyph(*p.face, p.index, pixelSize);
    if (!found) continue;
    const Glyph& g = *found;
    for (int y = 0; y < g.height; ++y) {
      std::uint8_t* row = out.alpha.data() +
                          static_cast<std::size_t>(p.y + out.originY + y) * out.width +
                          static_cast<std::size_t>(p.x + out.originX);
      const std::uint8_t* src = g.alpha.data() + static_cast<std::size_t>(y) * g.width;
      // Overlapping glyphs keep the stronger coverage.
      for (int x = 0; x < g.width; ++x) row[x] = std::max(row[x], src[x]);
    }
  }
  return out;
}

}  // namespace lq::sdl
