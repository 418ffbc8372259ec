#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/reader.h"

namespace lq::web {

// The screen reader's view as the page builds its elements from it:
// {"screen": "...", "nodes": [{"id", "role", "label", "disabled", "word"}]}.
std::string readerJson(std::string_view screen, const std::vector<ReaderNode>& nodes);

}  // namespace lq::web
