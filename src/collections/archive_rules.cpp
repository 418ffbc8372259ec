#include "collections/archive_rules.h"

#include <fmt/format.h>

namespace lq::collections {

// Positions are kept within 1..total by the reader; the sums are taken in 64 bits so no
// authored number can overflow them.
std::int32_t nextQuoteNum(std::int32_t q, std::int32_t total) {
  return q >= total ? 1 : q + 1;
}

std::int32_t previousQuoteNum(std::int32_t q, std::int32_t total) {
  const std::int64_t p = static_cast<std::int64_t>(q) - 1;
  return p < 1 ? total : static_cast<std::int32_t>(p);
}

std::int32_t jumpNextNum(std::int32_t q, std::int32_t total) {
  const std::int64_t j = static_cast<std::int64_t>(q) + 10;
  return j < total ? static_cast<std::int32_t>(j) : 1;
}

std::int32_t jumpPreviousNum(std::int32_t q, std::int32_t total) {
  const std::int64_t j = static_cast<std::int64_t>(q) - 10;
  return j < 1 ? total : static_cast<std::int32_t>(j);
}

std::string positionLabel(std::int32_t q, std::int32_t total) {
  return fmt::format("{}/{}", q, total);
}

std::string clipboardText(const std::string& quote, const std::string& author) {
  return quote + " - " + author;
}

}  // namespace lq::collections
