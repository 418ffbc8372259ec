#include "screens/chapter_info.h"

#include <array>

#include "screens/screen_names.h"

namespace lq::screens {

namespace {
constexpr std::string_view kDawnPath = "The Dawn Path";
constexpr std::string_view kJourneyPath = "The Journey";
constexpr std::string_view kDeenPath = "The Deen Path";

constexpr std::array<ChapterInfo, 13> kChapters = {{
    {"begin", "Begin", "First words, first light", kDawnPath, names::kDawnPath, 0},
    {"rise", "Rise", "Strength for the climb", kDawnPath, names::kDawnPath, 0},
    {"dawn", "Dawn", "Hope at the break of day", kDawnPath, names::kDawnPath, 0},
    {"mind", "Mind", "Thought, knowledge and wisdom", kJourneyPath, names::kJourney, 1},
    {"resolve", "Resolve", "Courage to keep going", kJourneyPath, names::kJourney, 2},
    {"spirit", "Spirit", "Stillness, prayer and the inner life", kJourneyPath, names::kJourney, 3},
    {"bonds", "Bonds", "Love, friendship and the ties between us", kJourneyPath, names::kJourney,
     4},
    {"signs", "Signs", "Wonders in the heavens and the earth", kJourneyPath, names::kJourney, 5},
    {"iqra", "Iqra", "Reading, learning and the written word", kDeenPath, names::kJourney, 6},
    {"memento", "Memento", "Remember: our days are few", kDeenPath, names::kJourney, 7},
    {"world", "World", "The earth, its people and our work in it", kDeenPath, names::kJourney, 8},
    {"stranger", "Stranger", "Travellers far from home", kDeenPath, names::kJourney, 9},
    {"beyond", "Beyond", "What waits beyond this life", kDeenPath, names::kJourney, 10},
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
