#include "screens/chapter_info.h"

#include <array>

#include "screens/screen_names.h"

namespace lq::screens {

namespace {
constexpr std::array<ChapterInfo, 4> kChapters = {{
    {"begin", "Begin", "First words, first light", names::kDawnPath},
    {"rise", "Rise", "Strength for the climb", names::kDawnPath},
    {"dawn", "Dawn", "Hope at the break of day", names::kDawnPath},
    {"mind", "Mind", "Thought, knowledge and wisdom", names::kJourney},
}};
}  // namespace

std::span<const ChapterInfo> playableChapters() {
  return kChapters;
}

const ChapterInfo* chapterInfo(std::string_view key) {
  for (const auto& c : kChapters) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

}  // namespace lq::screens
