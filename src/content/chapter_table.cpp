#include "content/chapter_table.h"

#include <array>
#include <utility>

namespace lq::content {

namespace {
constexpr std::array<std::pair<std::string_view, int>, 13> kLengths = {{
    {"begin", 6},
    {"rise", 12},
    {"dawn", 18},
    {"mind", 50},
    {"resolve", 50},
    {"spirit", 50},
    {"bonds", 50},
    {"signs", 50},
    {"iqra", 100},
    {"memento", 50},
    {"world", 100},
    {"stranger", 50},
    {"beyond", 50},
}};

constexpr std::array<std::string_view, 4> kShipped = {"begin", "rise", "dawn", "mind"};
}  // namespace

std::optional<int> chapterLength(std::string_view key) {
  for (const auto& [k, n] : kLengths) {
    if (k == key) return n;
  }
  return std::nullopt;
}

std::span<const std::string_view> shippedChapters() {
  return kShipped;
}

}  // namespace lq::content
