#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/language.h"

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

// The same in a language's book. The Spanish book cites the names Spanish Bibles print
// ("Génesis", "1 Reyes", "Cantares", "Apocalipsis"); "Salmos" stands for a single psalm
// too, as is usual in Spanish. English is as above.
std::optional<int> bookIndex(std::string_view name, Language language);
std::string_view citedBookName(int index, Language language);

}  // namespace lq::scripture
