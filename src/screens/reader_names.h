#pragma once
#include <string>
#include <string_view>

// The words a screen reader says for a screen and for a control: what the player sees
// where there is text, words for the icons, never an object's or a screen's own name.
namespace lq::screens {

// The heading and announcement of a screen, from its name ("Sanctum" is "Home",
// "beginChapter" is "Begin chapter").
std::string screenTitle(std::string_view screen);

// A control's name from its object's name and the text drawn on it (markup removed):
// the icons' words, the chapter an "Unlock" opens, else the text; a control without
// text gets its object's name in words.
std::string controlName(std::string_view object, std::string_view text);

// A field for one letter away from the board: "Missing letter: blank", "Missing letter: A".
std::string missingLetter(std::string_view letter);

// A dialog's name from its object's name and its title's text: a level's number alone is
// "Level 3"; a dialog without a title gets its object's name in words.
std::string dialogTitle(std::string_view object, std::string_view title);

// "MusicButton" -> "Music", "SkipIntro" -> "Skip intro", "beginChapter" -> "Begin chapter".
std::string identifierInWords(std::string_view id);

}  // namespace lq::screens
