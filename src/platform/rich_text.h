#pragma once
#include <string_view>
#include <vector>

#include "platform/draw_list.h"

namespace lq {

// Splits label text into lines (at '\n') of bold and normal spans (<b>...</b>). Unknown
// tags and unmatched markers are shown as written; nesting <b> counts depth.
std::vector<std::vector<TextSpan>> parseRichText(std::string_view text, bool baseBold);

}  // namespace lq
