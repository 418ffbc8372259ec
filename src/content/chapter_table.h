#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace lq::content {

// Number of levels of the chapter with this key, or nothing for a key that is no chapter.
// A chapter file must hold exactly this many levels, because the completion string of the
// chapter has one character per level.
std::optional<int> chapterLength(std::string_view key);

// The chapters the game ships content for, in the chapter table's order: every one of them.
// A content folder must hold a file for each.
std::span<const std::string_view> shippedChapters();

}  // namespace lq::content
