/*
 * Runs the font lookup against pretend disks: the caller hands it the program's folder and a
 * predicate saying whether a path exists, so the first two tests depend on no installed fonts.
 * They check the order of places searched, then which file stands in when a weight or a whole face
 * is absent. The last test calls the lookup with no arguments, so it searches the real disk and
 * needs the fonts that the build copied.
 */
#include "backends/sdl/font_locator.h"

#include <gtest/gtest.h>

#include <set>

namespace lq::sdl {
namespace {

// One pretend disk: files holds every path that exists, and an expected value of nullopt means the
// whole lookup must fail, which happens when no regular sans file is found.
struct Case {
  const char* name;
  std::set<std::string> files;
  std::optional<FontFiles> expected;
};

TEST(LocateFonts, PrefersTheCopyBesideTheProgramThenTheSystem) {
  // File names are appended to this folder directly, with no separator added, so the strings must
  // match what the lookup itself builds.
  const std::string sys(kSystemFontDir);
  const Case cases[] = {
      {"beside the game",
       {"/game/fonts/DejaVuSans.ttf", "/game/fonts/DejaVuSans-Bold.ttf", sys + "DejaVuSans.ttf"},
       FontFiles{"/game/fonts/DejaVuSans.ttf", "/game/fonts/DejaVuSans-Bold.ttf"}},
      {"one folder up, as for tests",
       {"/game/../fonts/DejaVuSans.ttf", "/game/../fonts/DejaVuSans-Bold.ttf"},
       FontFiles{"/game/../fonts/DejaVuSans.ttf", "/game/../fonts/DejaVuSans-Bold.ttf"}},
      {"an installation before everything",
       {"/game/../share/lumenquill/fonts/DejaVuSans.ttf",
        "/game/../share/lumenquill/fonts/DejaVuSans-Bold.ttf", "/game/fonts/DejaVuSans.ttf",
        sys + "DejaVuSans-Bold.ttf"},
       FontFiles{"/game/../share/lumenquill/fonts/DejaVuSans.ttf",
                 "/game/../share/lumenquill/fonts/DejaVuSans-Bold.ttf"}},
      {"system only",
       {sys + "DejaVuSans.ttf", sys + "DejaVuSans-Bold.ttf"},
       FontFiles{sys + "DejaVuSans.ttf", sys + "DejaVuSans-Bold.ttf"}},
      {"bold from elsewhere",
       {"/game/fonts/DejaVuSans.ttf", sys + "DejaVuSans-Bold.ttf"},
       FontFiles{"/game/fonts/DejaVuSans.ttf", sys + "DejaVuSans-Bold.ttf"}},
      {"no bold: regular stands in",
       {sys + "DejaVuSans.ttf"},
       FontFiles{sys + "DejaVuSans.ttf", sys + "DejaVuSans.ttf"}},
      {"nothing", {}, std::nullopt},
      {"bold alone is not enough", {sys + "DejaVuSans-Bold.ttf"}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Paths are compared as plain text, so "/game/../fonts/DejaVuSans.ttf" matches only if the
    // lookup leaves the ".." in place. The program's folder is passed with its closing slash.
    const auto got =
        locateFonts("/game/", [&](const std::string& path) { return c.files.count(path) > 0; });
    EXPECT_EQ(got, c.expected);
  }
}

// The reading faces are looked for beside the game like the sans face, then in their own
// system folders; a face that is missing is drawn in the sans face.
TEST(LocateFonts, FindsTheReadingFacesOrLetsTheSansFaceStandIn) {
  const std::string sys(kSystemFontDir);
  const std::string serifSys(kSerifSystemDir);
  const std::string dysSys(kDyslexicSystemDir);
  // The serif regular exists in both places and the serif bold only in the system folder, which
  // shows that each weight is searched for separately. The dyslexic face has no bold, so its
  // regular file must fill both weights.
  const std::set<std::string> files = {
      sys + "DejaVuSans.ttf",
      sys + "DejaVuSans-Bold.ttf",
      "/game/fonts/EBGaramond12-Regular.otf",
      serifSys + "EBGaramond12-Regular.otf",
      serifSys + "EBGaramond12-Bold.otf",
      dysSys + "OpenDyslexic-Regular.otf",
  };
  const auto got =
      locateFonts("/game/", [&](const std::string& path) { return files.count(path) > 0; });
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->serif, (FaceFiles{"/game/fonts/EBGaramond12-Regular.otf",
                                   serifSys + "EBGaramond12-Bold.otf"}));
  EXPECT_EQ(got->dyslexic,
            (FaceFiles{dysSys + "OpenDyslexic-Regular.otf", dysSys + "OpenDyslexic-Regular.otf"}));
  using text::FontWeight;
  EXPECT_EQ(got->file(FontFace::Serif, FontWeight::Bold), serifSys + "EBGaramond12-Bold.otf");
  EXPECT_EQ(got->file(FontFace::Sans, FontWeight::Bold), sys + "DejaVuSans-Bold.ttf");

  // With only the sans pair present, asking for another face must still give a usable path, and in
  // the weight asked for: serif bold becomes sans bold, not sans regular.
  const auto sansOnly = locateFonts("/game/", [&](const std::string& path) {
    return path == sys + "DejaVuSans.ttf" || path == sys + "DejaVuSans-Bold.ttf";
  });
  ASSERT_TRUE(sansOnly.has_value());
  EXPECT_EQ(sansOnly->file(FontFace::Dyslexic, FontWeight::Normal), sys + "DejaVuSans.ttf");
  EXPECT_EQ(sansOnly->file(FontFace::Serif, FontWeight::Bold), sys + "DejaVuSans-Bold.ttf");
}

TEST(LocateFonts, FindsTheBuildCopyForThisProgram) {
  // The build copies the fonts one folder above the test programs.
  const auto got = locateFonts();
  ASSERT_TRUE(got.has_value());
  // Only the tail of the path is checked, because its front depends on where the build lives. The
  // "/../fonts/" part shows the copy one folder up was chosen over the system's.
  EXPECT_NE(got->regular.find("/../fonts/DejaVuSans.ttf"), std::string::npos) << got->regular;
  EXPECT_NE(got->bold.find("DejaVuSans-Bold.ttf"), std::string::npos);
  EXPECT_NE(got->serif.regular.find("/../fonts/EBGaramond12-Regular.otf"), std::string::npos)
      << got->serif.regular;
  EXPECT_NE(got->dyslexic.bold.find("/../fonts/OpenDyslexic-Bold.otf"), std::string::npos)
      << got->dyslexic.bold;
}

}  // namespace
}  // namespace lq::sdl
