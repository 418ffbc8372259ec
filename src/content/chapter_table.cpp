#include "content/chapter_table.h"

#include <array>

#include "progress/chapters.h"

namespace lq::content {

namespace {
constexpr std::array<std::string_view, 8> kShipped = {"begin",   "rise",   "dawn",  "mind",
                                                      "resolve", "spirit", "bonds", "signs"};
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
