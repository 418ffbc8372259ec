/*
 * Turns the stored reading font number into a face to draw with. Both overloads share one mapping
 * and differ only in whether a bad value is logged.
 */
#include "progress/reading_font.h"

#include <string>

#include "progress/pref_keys.h"

namespace lq::progress {

namespace {

FontFace faceOf(int stored, Log* log) {
  switch (stored) {
    case kReadingFontSans:
      return FontFace::Sans;
    case kReadingFontSerif:
      return FontFace::Serif;
    case kReadingFontDyslexic:
      return FontFace::Dyslexic;
    default:
      if (log) {
        log->error("readingFont " + std::to_string(stored) +
                   " is no reading font; using the sans face");
      }
      return FontFace::Sans;
  }
}

}  // namespace

FontFace readingFace(const Prefs& prefs, Log& log) {
  // A missing key reads as the sans value, so only a stored unknown number, such as 7, logs the
  // error.
  return faceOf(prefs.getInt(keys::kReadingFont, kReadingFontSans), &log);
}

FontFace readingFace(const Prefs& prefs) {
  return faceOf(prefs.getInt(keys::kReadingFont, kReadingFontSans), nullptr);
}

}  // namespace lq::progress
