// The game's font metrics against the window's glyph rasteriser.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/sdl/font_locator.h"
#include "backends/sdl/glyph_rasteriser.h"
#include "backends/sdl/mapped_file.h"
#include "backends/text/font_metrics.h"

namespace lq::text {
namespace {

TEST(RealFonts, TheDrawnRunEndsWhereTheMetricsMeasureItLessKerning) {
  const auto fonts = sdl::locateFonts();
  ASSERT_TRUE(fonts) << "the game's fonts are not installed";
  ASSERT_FALSE(fonts->serif.regular.empty()) << "no serif reading face";
  ASSERT_FALSE(fonts->dyslexic.regular.empty()) << "no reading face for dyslexia";
  sdl::GlyphRasteriser rasteriser;
  ASSERT_TRUE(rasteriser.ready());
  std::vector<sdl::MappedFile> bytes;
  auto open = [&](FontFace face, FontWeight w) {
    bytes.push_back(sdl::MappedFile::open(fonts->file(face, w)));
    std::string error;
    auto opened = rasteriser.open(bytes.back().data(), bytes.back().size(), error);
    EXPECT_NE(opened, nullptr) << error;
    return opened;
  };
  const auto sans = open(FontFace::Sans, FontWeight::Normal);
  ASSERT_NE(sans, nullptr);
  const char* texts[] = {"Collected",
                         "Lumenquill",
                         "Restore the words, one letter at a time",
                         "AVATAR Tower WAVE",
                         "Proverbs 8:33",
                         "HEAR INSTRUCTION, AND BE WISE, AND REFUSE IT NOT.",
                         "mmmmmmmmmm iiiiiiiiii WWWWW",
                         "“Quoted” — dash…",
                         "Ünïcödé façade",
                         "¿Señor? ¡Jehová es mi pastor! «Pingüino»"};
  // Kerning draws some pairs closer than the advances say: "AVATAR" by a twentieth in the sans
  // face, by up to a tenth in the reading faces. Narrower than measured always still fits.
  for (const FontFace face : {FontFace::Sans, FontFace::Serif, FontFace::Dyslexic}) {
    const auto regular = open(face, FontWeight::Normal);
    const auto bold = open(face, FontWeight::Bold);
    ASSERT_TRUE(regular && bold);
    const float narrowest = face == FontFace::Sans ? 0.94f : 0.88f;
    for (const FontWeight w : {FontWeight::Normal, FontWeight::Bold}) {
      const sdl::RunFaces faces{w == FontWeight::Bold ? bold.get() : regular.get(), regular.get(),
                                sans.get()};
      for (int size = 8; size <= 48; size += 5) {
        const FontMetricsMeasure measure(static_cast<float>(size), face);
        for (const char* t : texts) {
          const auto at = ::testing::Message()
                          << "\"" << t << "\" at " << size << (w == FontWeight::Bold ? " bold" : "")
                          << " in face " << static_cast<int>(face);
          const float ours = measure.width(t, w);
          const sdl::Coverage run = rasteriser.rasterise(t, size, faces);
          EXPECT_LE(static_cast<float>(run.advance), ours) << at;
          EXPECT_GE(static_cast<float>(run.advance), ours * narrowest) << at;
          // The line box holds the ascent and descent; ink beyond it widens the image.
          EXPECT_GE(run.height - run.originY, faces.own->height(size)) << at;
        }
      }
    }
  }
}

}  // namespace
}  // namespace lq::text
