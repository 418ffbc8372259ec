#include "backends/sdl/font_locator.h"

#include <gtest/gtest.h>

#include <set>

namespace lq::sdl {
namespace {

struct Case {
  const char* name;
  std::set<std::string> files;
  std::optional<FontFiles> expected;
};

TEST(LocateFonts, PrefersTheCopyBesideTheProgramThenTheSystem) {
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
    const auto got =
        locateFonts("/game/", [&](const std::string& path) { return c.files.count(path) > 0; });
    EXPECT_EQ(got, c.expected);
  }
}

TEST(LocateFonts, FindsTheBuildCopyForThisProgram) {
  // The build copies the fonts one folder above the test programs.
  const auto got = locateFonts();
  ASSERT_TRUE(got.has_value());
  EXPECT_NE(got->regular.find("/../fonts/DejaVuSans.ttf"), std::string::npos) << got->regular;
  EXPECT_NE(got->bold.find("DejaVuSans-Bold.ttf"), std::string::npos);
}

}  // namespace
}  // namespace lq::sdl
