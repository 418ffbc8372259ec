#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "collections/chapter_quotes.h"
#include "content/chapter.h"

namespace lq::screens {

// The title the game shows for a chapter key: "Mind" for "mind".
std::string chapterTitle(std::string_view key);

// Every loaded chapter's quotes and authors, with the title the game shows for it.
std::vector<collections::ChapterQuotes> collectionQuotes(const content::Content& content);

}  // namespace lq::screens
