#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lq::scripture {

// Nothing when `quote` is the whole of `text`, word for word and mark for mark; otherwise
// where they first part: "word 5 is \"want\" where the text has \"wait\"". With
// `spacesMayBeMissing` the quote may hold a space where the text has none (a text whose
// markup swallowed spaces), and nothing else may differ.
std::optional<std::string> quoteDifference(std::string_view quote, std::string_view text,
                                           bool spacesMayBeMissing = false);

}  // namespace lq::scripture
