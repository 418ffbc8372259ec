#include "puzzle/solve_check.h"

#include "puzzle/letters.h"

namespace lq::puzzle {

bool passesCheck(std::string_view fieldName, std::string_view fieldText,
                 std::string_view currentText, std::string_view key) {
  if (fieldText.empty() || fieldText == " ") return false;
  if (fieldName.find(fieldText) == std::string_view::npos) return false;
  // The changed field may show an accented form of its key's letter.
  return key.find(keyText(currentText)) != std::string_view::npos;
}

}  // namespace lq::puzzle
