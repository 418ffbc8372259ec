// What a screen reader says for screens and controls: words, never identifiers.
#include "screens/reader_names.h"

#include <gtest/gtest.h>

namespace lq::screens {
namespace {

// The titles come in two sorts. "beginChapter" and "mindArchive" read as their identifiers split
// into words, while "Sanctum" or "puzzle" share nothing with their titles, so splitting alone
// could not give "Home" or "Quote".
TEST(ReaderNames, ScreensAreTitledInWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"Sanctum", "Home"},
      {"StartTutorial", "Tutorial"},
      {"LumenquillIntro", "Welcome"},
      {"beginChapter", "Begin chapter"},
      {"mindArchive", "Mind archive"},
      {"bookmarks", "Bookmarks"},
      {"puzzle", "Quote"},
      {"dawn", "Dawn Path"},
  };
  for (const auto& [screen, title] : cases) EXPECT_EQ(screenTitle(screen), title) << screen;
}

// The drawn text alone is not enough for a name: Size16 and Size30 both draw "A" and differ only
// by object, and ">" or "-10" says little when read aloud. Key_Q shows the other side, where the
// name is just the letter drawn on it.
TEST(ReaderNames, ControlsAreNamedAsThePlayerKnowsThem) {
  struct Case {
    const char* object;
    const char* text;
    const char* name;
  };
  const Case cases[] = {
      {"MusicButton", "", "Music"},
      {"FxButton", "", "Sound effects"},
      {"VibrateButton", "", "Vibration test"},
      {"Size16", "A", "Smaller text"},
      {"Size30", "A", "Larger text"},
      {"UnlockMindButton", "Unlock", "Unlock Mind"},
      {"Unlock", "Unlock", "Unlock"},
      {"OpenBeginButton", "Open chapter", "Open Begin"},
      {"BackButton", "Back", "Back"},
      {"CongratsScreenClose", " ", "Congrats screen close"},
      {"Key_Q", "Q", "Q"},
      {"Level_3", "3", "Level 3"},
      {"NextRead", ">", "Next quote"},
      {"JumpBack", "-10", "Ten quotes back"},
  };
  for (const Case& c : cases) EXPECT_EQ(controlName(c.object, c.text), c.name) << c.object;
}

// The three rows cover a title in words, a bare number and no title at all. With an empty title
// the object's name is used, and its digit stays joined to the last word, unlike the digits after
// an underscore in Level_12.
TEST(ReaderNames, DialogsAreNamedByTheirTitles) {
  EXPECT_EQ(dialogTitle("RatePanel", "Enjoying Lumenquill?"), "Enjoying Lumenquill?");
  EXPECT_EQ(dialogTitle("ReadPanel", "12"), "Level 12");  // the read panel shows the number
  EXPECT_EQ(dialogTitle("HintPopUp1", ""), "Hint pop up1");
}

// A closing "Button" is dropped, but not when it is the whole identifier, which would leave
// nothing to say. A run of capitals stays together, so HTMLPage splits before "Page" and not at
// each letter.
TEST(ReaderNames, IdentifiersBecomeWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"MusicButton", "Music"},
      {"SkipIntro", "Skip intro"},
      {"beginChapter", "Begin chapter"},
      {"Level_12", "Level 12"},
      {"HTMLPage", "HTML page"},
      {"Button", "Button"},
      {"", ""},
  };
  for (const auto& [id, words] : cases) EXPECT_EQ(identifierInWords(id), words) << id;
}

}  // namespace
}  // namespace lq::screens
