#pragma once
#include "platform/draw_list.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace lq::progress {

// The stored values of "readingFont", in the order the options screen offers them.
inline constexpr int kReadingFontSans = 0;
inline constexpr int kReadingFontSerif = 1;
inline constexpr int kReadingFontDyslexic = 2;

// The face the player chose for reading quotes. A value that is none of the three reads
// as the sans face, with one error line.
FontFace readingFace(const Prefs& prefs, Log& log);
// The same without the error line, for a second reader on a screen that already said it.
FontFace readingFace(const Prefs& prefs);

}  // namespace lq::progress
