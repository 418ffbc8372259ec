/*
 * Follows a solved quote from the laid-out card to a PNG on disk. The first test walks the draw
 * items that sharePictureIn returns, and checks the plain text that goes with the picture. The
 * second hands such pictures to DesktopShare, which reports through a callback and fills the
 * clipboard, and reads the saved files back. The last finds the pictures folder through an
 * environment made from a map, so the real home of whoever runs it plays no part.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "backends/headless/recorders.h"
#include "backends/sdl/desktop_share.h"
#include "backends/sdl/png_reader.h"
#include "backends/text/text_fit.h"
#include "screens/share_button.h"

namespace lq::screens {
namespace {

namespace fs = std::filesystem;

const std::string kLongest =
    "For if they fall, the one will lift up his fellow: but woe to him that is alone when he "
    "falleth; for he hath not another to help him up. And if one prevail against him, two "
    "shall withstand him; and a threefold cord is not quickly broken.";

// Every text of the card is readable: it fits its place at the picture's scale.
// In every reading face: the quote is drawn in the face the player reads in, the rest of
// the card in the game's own.
TEST(SharePicture, EveryWordFitsInBothPalettes) {
  for (const FontFace face : {FontFace::Sans, FontFace::Serif, FontFace::Dyslexic})
    for (bool dark : {false, true}) {
      for (const std::string& quote :
           {std::string("Be still, and know that I am God."), kLongest}) {
        // 84 seconds is 60 + 24, which the card and the text both write as 1:24.
        const SharePicture p = sharePictureIn({quote, "Ecclesiastes 4:10", 360, 84}, dark, face);
        for (const DrawItem& item : p.card.items) {
          const auto* t = std::get_if<TextDraw>(&item);
          if (!t) continue;
          // The quote's own item is known by its text. In the Sans round both branches expect the
          // same face, so only Serif and Dyslexic tell the quote from the rest.
          EXPECT_EQ(t->face, t->plain() == quote ? face : FontFace::Sans) << t->plain();
        }
        EXPECT_EQ(p.pixelWidth, 1080);
        EXPECT_EQ(p.pixelHeight, 1350);
        std::string all;
        for (const DrawItem& item : p.card.items) {
          const auto* t = std::get_if<TextDraw>(&item);
          if (!t) continue;
          // The line break keeps a search from matching across the end of one item and the start
          // of the next.
          all += t->plain() + "\n";
          // 1080 / 480 gives a scale of 2.25.
          const text::TextFit fit = text::fitText(*t, 1080.0f / 480);
          EXPECT_TRUE(fit.fitsIn(t->rect)) << t->plain();
          EXPECT_LE(t->rect.top + t->rect.height, p.cardHeight) << t->plain();
        }
        EXPECT_NE(all.find(quote), std::string::npos);
        EXPECT_NE(all.find("Ecclesiastes 4:10"), std::string::npos);
        EXPECT_NE(all.find("Day 360, solved in 1:24"), std::string::npos);
      }
    }
  EXPECT_EQ(daily::shareText({"Fear not.", "Luke 12:32", 360, 84}),
            "Lumenquill, day 360, solved in 1:24\nFear not.\nLuke 12:32");
  // Without a day and a time, both parts drop out of the first line together with their commas.
  EXPECT_EQ(daily::shareText({"Fear not.", "Luke 12:32", {}, {}}),
            "Lumenquill\nFear not.\nLuke 12:32");
}

TEST(SharePicture, TheDesktopSavesA1080By1350PngInEachPalette) {
  // The process id keeps two runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("lq-share-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  headless::RecordingLog log;
  headless::RecordingClipboard clipboard;
  sdl::DesktopShare share(log, clipboard, dir / "Pictures");
  std::map<bool, sdl::Rgba> corner;
  for (bool dark : {false, true}) {
    ShareOutcome got;
    share.share(sharePictureIn({"Fear not.", "Luke 12:32", 7, 65}, dark),
                [&got](ShareOutcome o) { got = o; });
    // The callback has to run before share() returns, since the result is read right here. Without
    // a saved file there is nothing to read back, so the test stops.
    ASSERT_EQ(got.status, ShareOutcome::Status::Saved) << got.message;
    EXPECT_NE(got.message.find(got.where), std::string::npos);
    std::string error;
    const auto image = sdl::readPng(got.where, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 1080);
    EXPECT_EQ(image->height, 1350);
    // A pixel this near the corner shows the background, kept for each palette to compare after
    // the loop.
    corner[dark] = image->at(4, 4);
    EXPECT_EQ(clipboard.text(), "Lumenquill, day 7, solved in 1:05\nFear not.\nLuke 12:32");
  }
  // The second picture of the day did not replace the first.
  EXPECT_TRUE(fs::exists(dir / "Pictures" / "lumenquill-day-7.png"));
  // Both pictures are of day 7 and would take the same name, so the second gets a 2 at its end.
  EXPECT_TRUE(fs::exists(dir / "Pictures" / "lumenquill-day-7-2.png"));
  EXPECT_NE(corner[false], corner[true]) << "each palette's own background";
  EXPECT_TRUE(log.errors().empty());
  fs::remove_all(dir);
}

TEST(SharePicture, ThePicturesFolderAsTheDesktopNamesIt) {
  const fs::path dir = fs::temp_directory_path() / ("lq-dirs-" + std::to_string(::getpid()));
  fs::create_directories(dir / ".config");
  std::map<std::string, std::string> vars = {{"HOME", dir.string()}};
  // The map is captured by reference, so a variable added further down is seen by later calls.
  auto env = [&vars](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
  // With neither the variable nor the settings file, the folder is Pictures under HOME.
  EXPECT_EQ(sdl::picturesFolder(env), dir / "Pictures");
  // The unnamed stream closes at the end of the statement, so the text is on file before the next
  // call reads it. Opening it again below replaces the old content.
  std::ofstream(dir / ".config" / "user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(sdl::picturesFolder(env), dir / "Bilder");
  std::ofstream(dir / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/\"\n";
  EXPECT_EQ(sdl::picturesFolder(env), dir / "Pictures")
      << "the home folder itself is no pictures folder";
  // The variable is taken as it stands, while the file still holds the entry that was passed over.
  vars["XDG_PICTURES_DIR"] = "/srv/pics";
  EXPECT_EQ(sdl::picturesFolder(env), fs::path("/srv/pics"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace lq::screens
