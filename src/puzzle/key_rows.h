#pragma once
#include <array>
#include <string_view>

#include "platform/language.h"

namespace lq::puzzle {

// The on-screen keyboard's letter rows, top to bottom, for a language: QWERTY, and in
// Spanish the Ñ at the end of the middle row, beside L, as Spanish keyboards have it.
// One key per character.
std::array<std::u32string_view, 3> keyRows(Language language);

}  // namespace lq::puzzle
