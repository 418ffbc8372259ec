#pragma once
#include <optional>
#include <string>
#include <string_view>

// The sixty-six books of the Protestant canon, in canonical order, by the English names a
// level's reference uses ("Genesis", "1 Samuel", "Song of Solomon").
namespace lq::scripture {

inline constexpr int kBookCount = 66;

// 0-based index of the book, or nothing. "Psalm" is accepted beside "Psalms": a single psalm
// is cited in the singular ("Psalm 23:1").
std::optional<int> bookIndex(std::string_view name);

// The canonical name of the book at `index` (0 to 65): "Psalms".
std::string_view bookName(int index);

// The name under which the reference is cited: the canonical name, except "Psalm" for the
// Psalms.
std::string_view citedBookName(int index);

}  // namespace lq::scripture
