/*
 * Holds the fixed table of chapters and gives it out whole or one entry at a time by key. Both
 * functions point into the same constant table, so nothing is copied and the results stay valid as
 * long as the program runs. The texts are marked but not translated, so code that shows one must
 * look it up first.
 */
#include "screens/chapter_info.h"

#include <array>

#include "platform/tr.h"
#include "screens/screen_names.h"

namespace lq::screens {

namespace {
constexpr std::string_view kDawnPath = N_("The Dawn Path");
constexpr std::string_view kJourneyPath = N_("The Journey");
constexpr std::string_view kDeenPath = N_("The Deen Path");

// The size is written out and must grow with a new entry; too large a size would leave blank
// chapters at the end. The pages run on from the journey path into the deen path, 1 to 5 and then
// 6 to 10, and must agree with kFirstDeenPage and kJourneyPages.
constexpr std::array<ChapterInfo, 13> kChapters = {{
    {"begin", NC_("chapter", "Begin"), N_("First words, first light"), kDawnPath, names::kDawnPath,
     0},
    {"rise", NC_("chapter", "Rise"), N_("Strength for the climb"), kDawnPath, names::kDawnPath, 0},
    {"dawn", NC_("chapter", "Dawn"), N_("Hope at the break of day"), kDawnPath, names::kDawnPath,
     0},
    {"mind", NC_("chapter", "Mind"), N_("Thought, knowledge and wisdom"), kJourneyPath,
     names::kJourney, 1},
    {"resolve", NC_("chapter", "Resolve"), N_("Courage to keep going"), kJourneyPath,
     names::kJourney, 2},
    {"spirit", NC_("chapter", "Spirit"), N_("Stillness, prayer and the inner life"), kJourneyPath,
     names::kJourney, 3},
    {"bonds", NC_("chapter", "Bonds"), N_("Love, friendship and the ties between us"), kJourneyPath,
     names::kJourney, 4},
    {"signs", NC_("chapter", "Signs"), N_("Wonders in the heavens and the earth"), kJourneyPath,
     names::kJourney, 5},
    {"iqra", NC_("chapter", "Iqra"), N_("Reading, learning and the written word"), kDeenPath,
     names::kJourney, 6},
    {"memento", NC_("chapter", "Memento"), N_("Remember: our days are few"), kDeenPath,
     names::kJourney, 7},
    {"world", NC_("chapter", "World"), N_("The earth, its people and our work in it"), kDeenPath,
     names::kJourney, 8},
    {"stranger", NC_("chapter", "Stranger"), N_("Travellers far from home"), kDeenPath,
     names::kJourney, 9},
    {"beyond", NC_("chapter", "Beyond"), N_("What waits beyond this life"), kDeenPath,
     names::kJourney, 10},
}};
}  // namespace

std::span<const ChapterInfo> playableChapters() {
  return kChapters;
}

// Matches the key exactly and returns null for an unknown one, which callers must check; the
// chapter screen then uses the theme as its title and the hub as its way back.
const ChapterInfo* chapterInfo(std::string_view key) {
  for (const auto& c : kChapters) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

}  // namespace lq::screens
