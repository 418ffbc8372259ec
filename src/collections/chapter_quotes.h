#pragma once
#include <string>
#include <vector>

namespace lq::collections {

// One chapter's quotes as the collections show them, index for index with its level list.
struct ChapterQuotes {
  std::string theme;  // chapter key, "mind"
  std::string title;  // as the player knows the chapter, "Mind"
  std::vector<std::string> quotes;
  std::vector<std::string> authors;
};

}  // namespace lq::collections
