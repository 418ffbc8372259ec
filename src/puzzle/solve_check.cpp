#include "puzzle/solve_check.h"

namespace lq::puzzle {

bool passesCheck(std::string_view fieldName, std::string_view fieldText,
                 std::string_view currentText, std::string_view key) {
  if (fieldText.empty() || fieldText == " ") return false;
  if (fieldName.find(fieldText) == std::string_view::npos) return false;
  return key.find(currentText) != std::string_view::npos;
}

}  // namespace lq::puzzle
