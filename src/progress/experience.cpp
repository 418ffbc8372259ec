/*
 * Turns completion strings into a player level, experience and reward states. recount counts the
 * completed levels of the counted chapters and hands the sum to fromTotal, which splits it by
 * kQuotesPerLevel. The other functions work only on the values passed to them. recount takes the
 * store as const, so its caller has to save the result.
 */
#include "progress/experience.h"

#include <algorithm>
#include <charconv>

#include "platform/tr.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::progress {

// The rows must stay in RewardId order, because reward() uses the enumerator's value as the index.
const std::array<Reward, 5> kRewards = {{
    {RewardId::One, keys::kLevelOneReward, 1, 100},
    {RewardId::Five, keys::kLevelFiveReward, 5, 200},
    {RewardId::Ten, keys::kLevelTenReward, 10, 300},
    {RewardId::Fifteen, keys::kLevelFifteenReward, 15, 400},
    {RewardId::Twenty, keys::kLevelTwentyReward, 20, 500},
}};

const Reward& reward(RewardId id) {
  return kRewards[static_cast<std::size_t>(id)];
}

// A total of 47 gives level 4 and xp 7. The per-chapter counts stay zero here.
Recount fromTotal(int total) {
  Recount r;
  r.total = total;
  r.playerLevel = total / kQuotesPerLevel;
  r.xp = total % kQuotesPerLevel;
  return r;
}

Recount recount(const Prefs& prefs) {
  std::array<int, kCountedChapters.size()> counts{};
  int total = 0;
  for (std::size_t k = 0; k < kCountedChapters.size(); ++k) {
    const Chapter& c = chapter(kCountedChapters[k]);
    counts[k] = countCompleted(readCompletion(prefs, c), c.length);
    total += counts[k];
  }
  // fromTotal returns zeroed counts, so they are filled in after the call.
  Recount r = fromTotal(total);
  r.counts = counts;
  return r;
}

std::string chapterCompletedLine(int count, int length) {
  return "\nCompleted: " + std::to_string(count) + "/" + std::to_string(length);
}

LevelLine levelLine(std::int32_t playerLevel, std::int32_t xp) {
  LevelLine l;
  l.lvlText = trf("Lvl {}", playerLevel);
  // Widened to 64 bits so that adding one to the largest stored level cannot overflow.
  l.nextLevel = std::to_string(static_cast<std::int64_t>(playerLevel) + 1);
  l.fill = std::clamp(static_cast<float>(xp) / static_cast<float>(kQuotesPerLevel), 0.0f, 1.0f);
  return l;
}

RewardState rewardState(const Reward& r, std::string_view marker, std::int32_t playerLevel) {
  // The marker is tested before the level, so a collected reward stays collected even if the level
  // later drops.
  if (marker == prefvalues::kCollected) return RewardState::Collected;
  return playerLevel >= r.levelNeeded ? RewardState::Collectable : RewardState::NotYet;
}

std::string rewardLabel(RewardState s) {
  switch (s) {
    case RewardState::Collected:
      return tr("Collected");
    case RewardState::Collectable:
      return trc("reward", "Collect");
    case RewardState::NotYet:
      break;
  }
  return "";
}

std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // std::from_chars takes a minus but no plus, so the plus is removed here; without the check
  // below, "+-3" would pass as -3.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Parsing stops at the first non-digit, so the end test rejects "12a"; ec reports text without
  // digits or a number too large for 32 bits.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace lq::progress
