#include "content/chapter_table.h"

#include <array>

#include "progress/chapters.h"

namespace lq::content {

namespace {
// Every chapter of the chapter table ships with its levels.
constexpr auto kShipped = [] {
  std::array<std::string_view, lq::kChapters.size()> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = lq::kChapters[i].key;
  return keys;
}();
}  // namespace

std::optional<int> chapterLength(std::string_view key) {
  // The saved state's chapter table is the one list of chapters and their lengths.
  const lq::Chapter* c = lq::findChapter(key);
  if (!c) return std::nullopt;
  return c->length;
}

std::span<const std::string_view> shippedChapters() {
  return kShipped;
}

}  // namespace lq::content
