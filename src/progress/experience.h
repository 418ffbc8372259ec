#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs.h"
#include "progress/chapters.h"

// Experience, player level and the level rewards, as plain rules.
namespace lq::progress {

// The chapters whose completed quotes count towards the player level: every chapter the
// player plays, begin and rise as much as the rest (the hub says every ten quotes raise the
// level). The statistics element has a line for each chapter after those two.
inline constexpr std::array kCountedChapters = {
    ChapterId::Begin,  ChapterId::Rise,     ChapterId::Dawn,   ChapterId::Mind, ChapterId::Resolve,
    ChapterId::Spirit, ChapterId::Bonds,    ChapterId::Signs,  ChapterId::Iqra, ChapterId::Memento,
    ChapterId::World,  ChapterId::Stranger, ChapterId::Beyond,
};

inline constexpr int kQuotesPerLevel = 10;

struct Recount {
  std::array<int, kCountedChapters.size()> counts{};  // as kCountedChapters
  int total = 0;
  std::int32_t playerLevel = 0;
  std::int32_t xp = 0;
};

// Counts the completed levels of every counted chapter, each among its own length.
Recount recount(const Prefs& prefs);
// Player level and experience from a total of completed quotes.
Recount fromTotal(int total);

// "\nCompleted: 13/50".
std::string chapterCompletedLine(int count, int length);

// The level line: "Lvl 1" (as the reward captions write it), the next level "2", the bar filled to
// xp / 10 (held to 0..1, whatever the store holds).
struct LevelLine {
  std::string lvlText;
  std::string nextLevel;
  float fill = 0;
};
LevelLine levelLine(std::int32_t playerLevel, std::int32_t xp);

// The one-time level rewards.
enum class RewardId { One, Five, Ten, Fifteen, Twenty };
struct Reward {
  RewardId id;
  std::string_view markerKey;
  std::int32_t levelNeeded;
  std::int32_t coins;
};
extern const std::array<Reward, 5> kRewards;
const Reward& reward(RewardId id);

enum class RewardState { Collected, Collectable, NotYet };
RewardState rewardState(const Reward& r, std::string_view marker, std::int32_t playerLevel);
// The label a reward button shows in each state.
std::string rewardLabel(RewardState s);

// The coin label's text as a whole number ("150", "-3"); nothing for anything else.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

}  // namespace lq::progress
