/*
 * Gives the fixed letter rows; every language but Spanish gets the plain QWERTY ones.
 */
#include "puzzle/key_rows.h"

namespace lq::puzzle {

std::array<std::u32string_view, 3> keyRows(Language language) {
  if (language == Language::Spanish) return {U"QWERTYUIOP", U"ASDFGHJKL\u00D1", U"ZXCVBNM"};
  return {U"QWERTYUIOP", U"ASDFGHJKL", U"ZXCVBNM"};
}

}  // namespace lq::puzzle
