#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tr.h"
#include "platform/types.h"
#include "progress/chapters.h"

// The rules of chapter unlocking, apart from any screen.
namespace lq::progress {

// The eleven chapters the unlocking screens open on completed quotes, in the order their
// locks are drawn.
inline constexpr std::array<ChapterId, 11> kUnlockChapters = {
    ChapterId::Dawn,  ChapterId::Mind,     ChapterId::Resolve, ChapterId::Spirit,
    ChapterId::Bonds, ChapterId::Signs,    ChapterId::Iqra,    ChapterId::Memento,
    ChapterId::World, ChapterId::Stranger, ChapterId::Beyond};
// Index of a chapter in kUnlockChapters, or nullopt for begin and rise.
std::optional<std::size_t> unlockIndex(ChapterId id);

enum class LockState { Locked, Unlocked, AsAuthored };
// "locked" and "unlocked" decide; anything else (missing included) leaves the screen as
// authored.
LockState lockStateOf(std::string_view value);
inline constexpr std::string_view kLocked = "locked";
inline constexpr std::string_view kUnlocked = "unlocked";

// Quotes still needed: the requirement less the total, never below 0.
int remainingQuotes(int requirement, int totalCompleted);
// The requirement line of a chapter for its remaining number (rich text).
std::string requirementText(ChapterId id, int remaining);

// The circle's tint of a chapter, open or locked.
Color circleTint(ChapterId id, bool open);

// What is odd about a stored completion string for a chapter of `length` levels: a
// character other than '0' and '1', or a completed level past the chapter's end. Shorter
// and longer strings are the game's own (the solve writes 50 places for every chapter)
// and are not odd.
std::optional<std::string> completionProblem(std::string_view completion, int length);

// The dawn path screen's lines: begin's, and rise's, which says what rise waits for until
// it can be opened.
inline constexpr std::string_view kBeginRequirement =
    N_("Start by unlocking\nand playing this chapter");
std::string riseRequirementText(bool beginFinished, bool opens);

// The dawn path's two chapters open on the player level and experience.
enum class DawnUnlock { Open, NotEnough };
DawnUnlock beginDecision(int level, int levelReq);
// Rise opens once the player has come as far as the requirement: a higher level, or the
// required level with enough experience. Experience is the remainder after whole levels,
// so comparing the two apart would refuse a player who has gone past the requirement.
DawnUnlock riseDecision(int level, int xp, int levelReq, int xpReq);

}  // namespace lq::progress
