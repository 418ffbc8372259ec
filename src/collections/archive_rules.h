#pragma once
#include <cstdint>
#include <string>

// The archive reader's moves over quotes 1..T, apart from its widgets.
namespace lq::collections {

// 1 after the last quote.
std::int32_t nextQuoteNum(std::int32_t q, std::int32_t total);
// The last quote before the first.
std::int32_t previousQuoteNum(std::int32_t q, std::int32_t total);
// Ten on when that stays strictly below the last quote, else back to 1.
std::int32_t jumpNextNum(std::int32_t q, std::int32_t total);
// Ten back, or the last quote when that falls below 1.
std::int32_t jumpPreviousNum(std::int32_t q, std::int32_t total);

// "7/50".
std::string positionLabel(std::int32_t q, std::int32_t total);

// The clipboard text of a quote: quote, " - ", author.
std::string clipboardText(const std::string& quote, const std::string& author);

}  // namespace lq::collections
