/*
 * Draws short strings with the game's real font files and checks the coverage images that come
 * back. No reference pictures are stored: one drawing serves as the reference for another, as when
 * a broken string must look just like its repaired form. The fixture maps the files, opens faces
 * on their bytes and draws with the face under test first and two fallbacks behind it. Further
 * tests feed damaged or meaningless bytes to the font readers.
 */
#include "backends/sdl/glyph_rasteriser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "backends/sdl/font_locator.h"
#include "backends/sdl/mapped_file.h"
#include "backends/sdl/pair_kerning.h"

namespace lq::sdl {
namespace {

// Counts pixels above a quarter of full coverage, so faint edge smoothing does not add to the
// total.
int ink(const Coverage& c) {
  return static_cast<int>(
      std::count_if(c.alpha.begin(), c.alpha.end(), [](std::uint8_t a) { return a > 64; }));
}

// The origin and advance are compared as well as the pixels, so equal pictures placed differently
// do not pass as the same.
bool sameImage(const Coverage& a, const Coverage& b) {
  return a.width == b.width && a.height == b.height && a.originX == b.originX &&
         a.originY == b.originY && a.advance == b.advance && a.alpha == b.alpha;
}

// Members are destroyed in reverse order: the faces, then the rasteriser, then the mapped bytes.
// Since files may move its elements as it grows, the faces also rely on a mapping keeping its
// address when its MappedFile is moved.
class GlyphRasteriserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts = locateFonts();
    ASSERT_TRUE(fonts) << "the game's fonts are not installed";
    ASSERT_TRUE(rasteriser.ready());
    // The order of these calls fixes the positions in files: 0 is the sans, 1 the serif regular
    // and 2 the serif bold. The damaged table test takes files[1] by that position.
    sans = open(fonts->regular);
    serif = open(fonts->serif.regular);
    serifBold = open(fonts->serif.bold);
    ASSERT_TRUE(sans && serif && serifBold);
  }
  std::unique_ptr<GlyphFace> open(const std::string& path, GlyphRasteriser* with = nullptr) {
    files.push_back(MappedFile::open(path));
    std::string error;
    auto face = (with ? *with : rasteriser).open(files.back().data(), files.back().size(), error);
    // A fatal assertion cannot be used in a function that returns a value, so a failure is only
    // recorded here and callers must check for null.
    EXPECT_NE(face, nullptr) << path << ": " << error;
    return face;
  }
  Coverage draw(std::string_view text, GlyphFace* face, int size = 24) {
    return rasteriser.rasterise(text, size, RunFaces{face, serif.get(), sans.get()});
  }

  std::optional<FontFiles> fonts;
  std::vector<MappedFile> files;  // before the faces, which read them
  GlyphRasteriser rasteriser;
  std::unique_ptr<GlyphFace> sans, serif, serifBold;
};

TEST_F(GlyphRasteriserTest, MalformedUtf8DrawsTheReplacementCharacter) {
  struct Case {
    const char* name;
    std::string bad;
    std::string good;
  };
  // U+FFFD is EF BF BD in UTF-8. The overlong slash needs two of them, one for each of its bytes.
  // The letter after an escape is z because a hex digit, such as b, would be read as part of the
  // escape.
  for (const Case& c : {Case{"a stray continuation byte", "a\x80z", "a\xEF\xBF\xBDz"},
                        Case{"a byte never in UTF-8", "a\xFFz", "a\xEF\xBF\xBDz"},
                        Case{"a truncated sequence at the end", "az\xC3", "az\xEF\xBF\xBD"},
                        Case{"an overlong slash", "a\xC0\xAFz", "a\xEF\xBF\xBD\xEF\xBF\xBDz"}}) {
    const Coverage bad = draw(c.bad, sans.get());
    EXPECT_TRUE(sameImage(bad, draw(c.good, sans.get()))) << c.name;
    // Two drawings that both dropped the bad byte would also match, so the result must hold more
    // ink than "az" alone.
    EXPECT_GT(ink(bad), ink(draw("az", sans.get()))) << c.name;
  }
}

TEST_F(GlyphRasteriserTest, ACharacterTheFaceLacksIsShownNeverDropped) {
  // The serif face has no Hebrew and no ideographs: the first comes from the sans face,
  // the second (in neither file) shows as the sans face's replacement character.
  struct Case {
    const char* name;
    const char* text;
    char32_t c;
    const char* sansDraws;
  };
  for (const Case& c : {Case{"Hebrew from the sans face", "א", U'א', "א"},
                        Case{"an ideograph in no file", "中", U'中', "\uFFFD"}}) {
    // Glyph index 0 means the face has no such character; without this the fallback would not be
    // exercised.
    ASSERT_EQ(serif->glyphIndex(c.c), 0u) << c.name;
    const Coverage shown = draw(c.text, serif.get());
    EXPECT_EQ(shown.advance, draw(c.sansDraws, sans.get()).advance) << c.name;
    EXPECT_GT(ink(shown), 20) << c.name;
  }
  // With no fallback the face's own missing-glyph box is drawn, and nothing breaks.
  const Coverage alone = rasteriser.rasterise("中", 24, RunFaces{serif.get(), nullptr, nullptr});
  EXPECT_GT(alone.advance, 0);
  EXPECT_EQ(alone.alpha.size(), static_cast<std::size_t>(alone.width) * alone.height);
}

TEST_F(GlyphRasteriserTest, AnAsciiOnlyBoldFileDrawsItsOtherLettersFromTheRegularFile) {
  // The é comparison below means something only while the bold file is limited to ASCII. The plain
  // e then shows that the bold file is still used for the letters it has.
  ASSERT_TRUE(serifBold->asciiOnly()) << "the serif bold file draws accents now";
  EXPECT_FALSE(serif->asciiOnly());
  EXPECT_FALSE(sans->asciiOnly());
  EXPECT_TRUE(sameImage(draw("é", serifBold.get()), draw("é", serif.get())));
  EXPECT_FALSE(sameImage(draw("e", serifBold.get()), draw("e", serif.get())));
}

TEST_F(GlyphRasteriserTest, KerningPairsAreClosedUp) {
  // The sans file kerns in its kern table, the serif only in its positioning table.
  for (GlyphFace* face : {sans.get(), serif.get()}) {
    const Coverage a = draw("A", face);
    const Coverage v = draw("V", face);
    // Letters drawn one by one have no neighbour to kern with, so their summed advances give the
    // unkerned width.
    EXPECT_LT(draw("AV", face).advance, a.advance + v.advance);
  }
}

TEST_F(GlyphRasteriserTest, ADamagedPositioningTableIsReadWithinItsBytesOnly) {
  const MappedFile& file = files[1];  // the serif regular
  const std::span<const std::uint8_t> whole(file.data(), file.size());
  ASSERT_FALSE(PairKerning::fromFont(whole).empty());
  const unsigned a = serif->glyphIndex(U'A');
  const unsigned v = serif->glyphIndex(U'V');
  EXPECT_LT(PairKerning::fromFont(whole).adjustment(a, v), 0);
  // Scrambled past the table directory, the positioning table's offsets point anywhere:
  // every read outside the table is refused, and nothing beyond it is read.
  const std::size_t directory = 12 + 16 * ((whole[4] << 8) | whole[5]);
  for (const auto& [every, value] :
       {std::pair{13u, 0xFF}, std::pair{7u, 0x00}, std::pair{3u, 0x80}}) {
    // Each pattern starts from a fresh copy, so damage does not build up from one round to the
    // next.
    std::vector<std::uint8_t> damaged(whole.begin(), whole.end());
    for (std::size_t i = directory; i < damaged.size(); i += every)
      damaged[i] = static_cast<std::uint8_t>(value);
    const PairKerning kerning = PairKerning::fromFont(damaged);
    // The steps of 7 and 11 sample 58 × 37 = 2146 glyph pairs. The results are thrown away: after
    // such damage any value is acceptable, as long as the lookup returns.
    for (unsigned left = 0; left < 400; left += 7)
      for (unsigned right = 0; right < 400; right += 11) (void)kerning.adjustment(left, right);
  }
  // Cut to its directory, the file's own entry points past the end.
  EXPECT_TRUE(PairKerning::fromFont(whole.first(directory)).empty());
}

TEST_F(GlyphRasteriserTest, ARunLongerThanTheGlyphCacheDrawsAsWithARoomyCache) {
  // The tiny budget makes glyphs leave the cache while the run that uses them is still being
  // drawn. It is declared before its face so that the face is destroyed first.
  GlyphRasteriser tiny(1);
  files.push_back(MappedFile::open(fonts->regular));
  std::string error;
  auto face = tiny.open(files.back().data(), files.back().size(), error);
  ASSERT_NE(face, nullptr) << error;
  const std::string text = "The quick brown fox jumps over the lazy dog, twice: THE QUICK";
  const Coverage squeezed = tiny.rasterise(text, 40, RunFaces{face.get(), nullptr, nullptr});
  EXPECT_TRUE(sameImage(squeezed, draw(text, sans.get(), 40)));
  // Rules out a match between two blank images.
  EXPECT_GT(ink(squeezed), 1000);
}

TEST_F(GlyphRasteriserTest, BytesThatAreNoFontAreRefused) {
  const unsigned char junk[64] = {1, 2, 3};
  std::string error;
  EXPECT_EQ(rasteriser.open(junk, sizeof junk, error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(draw("", sans.get()).alpha.empty());
}

}  // namespace
}  // namespace lq::sdl
