// The headless font measure against the window's real font renderer.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "backends/sdl/font_locator.h"
#include "backends/sdl/text_renderer.h"
#include "backends/text/font_metrics.h"
#include "backends/text/text_fit.h"

namespace lq::text {
namespace {

class RealFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    fonts_ = sdl::locateFonts();
    ASSERT_TRUE(fonts_) << "the game's fonts are not installed";
  }
  void TearDown() override { TTF_Quit(); }
  TTF_Font* open(int size, FontWeight w, FontFace face) const {
    return TTF_OpenFont(fonts_->file(face, w).c_str(), size);
  }
  std::optional<sdl::FontFiles> fonts_;
};

TEST_F(RealFonts, TheHeadlessMeasureMatchesTheRenderedWidthsWithinTheHintingAllowance) {
  const char* texts[] = {"Collected",
                         "Collect",
                         "Lumenquill",
                         "Restore the words, one letter at a time",
                         "Every ten quotes raise your level",
                         "AVATAR Tower WAVE",
                         "Proverbs 8:33",
                         "0 of 50 quotes",
                         "HEAR INSTRUCTION, AND BE WISE, AND REFUSE IT NOT.",
                         "mmmmmmmmmm iiiiiiiiii WWWWW",
                         "“Quoted” — dash…",
                         "Ünïcödé façade",
                         "¿Señor? ¡Jehová es mi pastor! «Pingüino»"};
  ASSERT_FALSE(fonts_->serif.regular.empty()) << "no serif reading face";
  ASSERT_FALSE(fonts_->dyslexic.regular.empty()) << "no reading face for dyslexia";
  // Kerning draws some pairs closer than the advances say: a little in the sans face, up to
  // a tenth in the reading faces ("AVATAR"). Narrower than measured always still fits.
  struct Face {
    FontFace face;
    float narrowest;
  };
  for (const auto [face, narrowest] :
       {Face{FontFace::Sans, 0.98f}, Face{FontFace::Serif, 0.9f}, Face{FontFace::Dyslexic, 0.9f}}) {
    for (FontWeight w : {FontWeight::Normal, FontWeight::Bold}) {
      for (int size = 8; size <= 48; ++size) {
        TTF_Font* font = open(size, w, face);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        const FontMetricsMeasure measure(static_cast<float>(size), face);
        EXPECT_EQ(measure.lineHeight(), static_cast<float>(TTF_FontLineSkip(font))) << size;
        for (const char* t : texts) {
          int real = 0;
          int h = 0;
          // As the window draws it: a bold file without the text's letters gives way to
          // the regular file.
          TTF_Font* drawn = font;
          TTF_Font* regular = nullptr;
          if (w == FontWeight::Bold && sdl::lacksGlyphBeyondAscii(font, t)) {
            regular = open(size, FontWeight::Normal, face);
            ASSERT_NE(regular, nullptr) << TTF_GetError();
            drawn = regular;
          }
          ASSERT_EQ(TTF_SizeUTF8(drawn, t, &real, &h), 0);
          if (regular) TTF_CloseFont(regular);
          const float ours = measure.width(t, w);
          const auto at = ::testing::Message()
                          << "\"" << t << "\" at " << size << (w == FontWeight::Bold ? " bold" : "")
                          << " in face " << static_cast<int>(face);
          EXPECT_LE(static_cast<float>(real), ours * (1 + hintingAllowance(size, face))) << at;
          EXPECT_GE(static_cast<float>(real), ours * narrowest) << at;
        }
        TTF_CloseFont(font);
      }
    }
  }
}

}  // namespace
}  // namespace lq::text
