/*
 * Maps a stored letter size to layout numbers; for example 200 is held to 96 and laid out with
 * pitch 30 and width 35.
 */
#include "puzzle/letter_size.h"

#include <algorithm>

namespace lq::puzzle {

LetterSize letterSizeFor(int storedSize) {
  switch (storedSize) {
    case 16:
      return {16, 20, 20};
    case 22:
      return {22, 22, 23};
    case 30:
      return {30, 30, 35};
    default:
      return {std::clamp(storedSize, kMinSizeOfChar, kMaxSizeOfChar), 30, 35};
  }
}

bool isOddLetterSize(int storedSize) {
  return storedSize < kMinSizeOfChar || storedSize > kMaxSizeOfChar;
}

}  // namespace lq::puzzle
