/*
 * Turns object and screen names, with the text shown on them, into wording to be read aloud.
 * Screens and icon controls are looked up in fixed tables first; what the tables lack is worded
 * from the shown text or, failing that, from the identifier split into words. identifierInWords()
 * is thus the shared last resort of the screen, control and dialog functions. Nothing is kept
 * between calls.
 */
#include "screens/reader_names.h"

#include <array>
#include <cctype>
#include <utility>

#include "platform/tr.h"
#include "puzzle/puzzle_screen.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Names are matched exactly, case included, so each spelling in use needs its own row. Titles are
// stored untranslated and go through tr() at lookup.
constexpr std::array kScreens = {
    Pair{"StartTutorial", N_("Tutorial")},
    Pair{"LumenquillIntro", N_("Welcome")},
    Pair{"lumenquillintro", N_("Welcome")},
    Pair{"Sanctum", N_("Home")},
    Pair{"sactum", N_("Home")},
    Pair{"dawn", N_("Dawn Path")},
    Pair{"journey", N_("Journey")},
    Pair{"puzzle", N_("Quote")},
    Pair{"Opening", N_("Lumenquill")},
    Pair{"wordByWord", N_("Word by word")},
};

// Controls drawn as icons, or as a letter standing for a size.
constexpr std::array kControls = {
    Pair{"MusicButton", N_("Music")},
    Pair{"FxButton", N_("Sound effects")},
    Pair{"VibrateButton", N_("Vibration test")},
    Pair{"SkipIntro", N_("Skip intro")},
    Pair{"PrevRead", N_("Previous quote")},
    Pair{"NextRead", N_("Next quote")},
    Pair{"PreviousQuote", N_("Previous quote")},
    Pair{"NextQuote", N_("Next quote")},
    Pair{"JumpBack", N_("Ten quotes back")},
    Pair{"JumpForward", N_("Ten quotes on")},
    Pair{"PrevMonth", N_("Previous month")},
    Pair{"NextMonth", N_("Next month")},
    Pair{"PreviousPage", N_("Previous page")},
    Pair{"NextPage", N_("Next page")},
    // The level's intro card starts the level wherever it is tapped.
    Pair{names::kTransition, N_("Begin the quote")},
    Pair{puzzle::names::kSize16, N_("Smaller text")},
    Pair{puzzle::names::kSize22, N_("Medium text")},
    Pair{puzzle::names::kSize30, N_("Larger text")},
};

// The cast matters: isupper() is undefined for a negative char, which a byte of UTF-8 text can be.
bool isUpper(char c) {
  return std::isupper(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// "PlayAgainButton" gives "Play again", and "HTMLPage" gives "HTML page". A name that is just
// "Button" is kept whole, since removing the suffix would leave nothing.
std::string identifierInWords(std::string_view id) {
  constexpr std::string_view kButton = "Button";
  if (id.size() > kButton.size() && id.ends_with(kButton)) id.remove_suffix(kButton.size());
  std::string out;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const char c = id[i];
    if (c == '_') {
      out.push_back(' ');
      continue;
    }
    // A new word at a capital after a small letter (or before one, ending a run of capitals).
    const bool starts =
        i > 0 && isUpper(c) && (!isUpper(id[i - 1]) || (i + 1 < id.size() && !isUpper(id[i + 1])));
    // After an underscore the space is already there, so none is added. A capital that begins a
    // lower-case word is made small, while one in a run or at the very end stays: "GoToX" gives
    // "Go to X".
    if (starts && !out.empty() && out.back() != ' ') out.push_back(' ');
    out.push_back(starts && i + 1 < id.size() && !isUpper(id[i + 1])
                      ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                      : c);
  }
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

std::string screenTitle(std::string_view screen) {
  for (const auto& [id, title] : kScreens) {
    if (id == screen) return tr(title);
  }
  return identifierInWords(screen);
}

// The order decides: a table name wins over the shown text, then come the chapter and level
// patterns, then the text itself.
std::string controlName(std::string_view object, std::string_view text) {
  for (const auto& [id, name] : kControls) {
    if (id == object) return tr(name);
  }
  // A path's chapter buttons say which chapter: "UnlockMindButton" showing "Unlock" is
  // "Unlock Mind", "OpenBeginButton" showing "Open chapter" is "Open Begin".
  constexpr std::string_view kButton = "Button";
  for (const std::string_view verb :
       {std::string_view(N_("Unlock")), std::string_view(N_("Open"))}) {
    // The shown text is compared with the translated verb, but the object's name with the
    // untranslated one, as identifiers don't change with the language.
    if (!text.starts_with(tr(verb)) || !object.starts_with(verb) || !object.ends_with(kButton))
      continue;
    // For "UnlockMindButton" this takes 16 - 6 - 6 = 4 characters from position 6, "Mind". Neither
    // verb can overlap the suffix, so the length never drops below zero; "UnlockButton" leaves an
    // empty chapter and falls through.
    const std::string_view chapter =
        object.substr(verb.size(), object.size() - verb.size() - kButton.size());
    if (!chapter.empty()) return trf("{} {}", tr(verb), trc("chapter", chapter));
  }
  // A level's button shows its number: "Level 3".
  constexpr std::string_view kLevel = "Level_";
  if (object.starts_with(kLevel) && object.substr(kLevel.size()) == text) {
    return trf("Level {}", text);
  }
  // Empty text counts as blank too, as the loop then never clears the flag.
  bool blank = true;
  for (char c : text) blank = blank && std::isspace(static_cast<unsigned char>(c)) != 0;
  return blank ? identifierInWords(object) : std::string(text);
}

std::string missingLetter(std::string_view letter) {
  return "Missing letter: " + (letter.empty() ? std::string("blank") : std::string(letter));
}

std::string dialogTitle(std::string_view object, std::string_view title) {
  if (title.empty()) return identifierInWords(object);
  // A title of digits alone is a level's number, so "12" reads "Level 12". Empty titles have to be
  // handled before this, or they would pass as numbers.
  bool number = true;
  for (char c : title) number = number && std::isdigit(static_cast<unsigned char>(c)) != 0;
  return number ? "Level " + std::string(title) : std::string(title);
}

}  // namespace lq::screens
