#pragma once
#include <string_view>

namespace lq::puzzle {

// One field's part of the solve check after `current` changed (its letter key is `key`).
// A field passes when it holds a character that its own name contains (names carry the
// correct character) and the changed field's text, folded to its key letter, belongs to
// its key. Since the keyboard only types letters, the board passes exactly when every
// field shows its correct letter.
bool passesCheck(std::string_view fieldName, std::string_view fieldText,
                 std::string_view currentText, std::string_view key);

}  // namespace lq::puzzle
