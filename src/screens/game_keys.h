#pragma once
#include "platform/language.h"
#include "platform/object.h"
#include "puzzle/keyboard_handler.h"
#include "screens/theme.h"

namespace lq::screens {

// The keys' colours in both modes, as the keyboard switches between them.
ColorBlock keyColours(const Palette& p);

// Gives the keyboard under `root` the game's look: white bold letters on the keys' own
// colour, faded while a key cannot be pressed, and a "Del" key.
void styleGameKeys(ScreenObject& root, const Palette& p);

// The puzzle keyboard (of `language`) for a screen with fields of its own, in the game's
// look; every tap target of `root` then reaches into the gaps round it (SpreadTaps).
puzzle::keyboardHandler& addGameKeyboard(ScreenObject& root, const Palette& p,
                                         Language language = Language::English);

}  // namespace lq::screens
