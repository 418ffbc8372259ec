/*
 * Turns plain values into unlocking decisions, texts and colours, keeping no state and touching no
 * screen. A screen first classifies the stored lock text and works out the quotes still needed,
 * then passes the results on to the functions that give the requirement line and the tint. The
 * dawn path's two decisions compare level and experience instead.
 */
#include "progress/unlock_rules.h"
#include "platform/tr.h"

#include <algorithm>

#include <fmt/format.h>

namespace lq::progress {

std::optional<std::size_t> unlockIndex(ChapterId id) {
  for (std::size_t i = 0; i < kUnlockChapters.size(); ++i) {
    if (kUnlockChapters[i] == id) return i;
  }
  return std::nullopt;
}

LockState lockStateOf(std::string_view value) {
  if (value == kLocked) return LockState::Locked;
  if (value == kUnlocked) return LockState::Unlocked;
  return LockState::AsAuthored;
}

int remainingQuotes(int requirement, int totalCompleted) {
  return std::max(0, requirement - totalCompleted);
}

namespace {
// N_ only marks the text for translation; tr looks it up at each use, so the constant itself stays
// untranslated.
constexpr std::string_view kMayUnlock = N_("<b>You may unlock</b>\n<b>this chapter</b>");
}  // namespace

std::string requirementText(ChapterId id, int remaining) {
  if (remaining <= 0) {
    return id == ChapterId::Dawn ? tr("<b>Start by unlocking</b>\n<b>this chapter</b>")
                                 : tr(kMayUnlock);
  }
  // remaining is at least 1 here, so the cast to unsigned cannot wrap, and the number picks the
  // singular or plural form.
  return trnf("Complete {} more quote\nto unlock this chapter.",
              "Complete {} more quotes\nto unlock this chapter.",
              static_cast<std::uint64_t>(remaining));
}

std::string riseRequirementText(bool beginFinished, bool opens) {
  // Tested first: once rise can open, the state of begin no longer matters to the line.
  if (opens) return tr(kMayUnlock);
  if (!beginFinished) return tr("Finish \u201cBegin\u201d to unlock this chapter");
  return tr("Complete more quotes\nto unlock this chapter.");
}

Color circleTint(ChapterId id, bool open) {
  if (!open) return {0.2f, 0.2f, 0.2f, 1};
  switch (id) {
    case ChapterId::Resolve:
    case ChapterId::Memento:
      return {1, 0.5058824f, 0.5058824f, 1};
    case ChapterId::Spirit:
    case ChapterId::World:
      return {0.5411765f, 0.58431375f, 1, 1};
    case ChapterId::Bonds:
    case ChapterId::Stranger:
      return {1, 1, 0.6117647f, 1};
    case ChapterId::Signs:
    case ChapterId::Beyond:
      return {0.5254902f, 1, 1, 1};
    default:
      return {1, 1, 1, 1};
  }
}

std::optional<std::string> completionProblem(std::string_view completion, int length) {
  for (std::size_t i = 0; i < completion.size(); ++i) {
    const char c = completion[i];
    if (c != '0' && c != '1') {
      return fmt::format("holds '{}' at place {}, where only '0' and '1' belong", c, i + 1);
    }
    // For 12 levels, a '1' at index 12 is reported as level 13, while a '0' there is accepted.
    // Only the first problem found is returned.
    if (c == '1' && static_cast<int>(i) >= length) {
      return fmt::format("marks level {} done, past the chapter's {} levels", i + 1, length);
    }
  }
  return std::nullopt;
}

DawnUnlock beginDecision(int level, int levelReq) {
  return level >= levelReq ? DawnUnlock::Open : DawnUnlock::NotEnough;
}

DawnUnlock riseDecision(int level, int xp, int levelReq, int xpReq) {
  if (level > levelReq || (level == levelReq && xp >= xpReq)) return DawnUnlock::Open;
  return DawnUnlock::NotEnough;
}

}  // namespace lq::progress
