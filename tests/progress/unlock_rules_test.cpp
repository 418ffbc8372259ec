/*
 * Checks the rules that turn quote counts, stored texts and player progress into unlock decisions,
 * calling them directly without starting a screen. The texts and messages are compared word for
 * word, so a change of wording has to be made here as well.
 */
#include <gtest/gtest.h>

#include "progress/unlock_rules.h"

namespace lq::progress {
namespace {

TEST(UnlockRules, RequirementLinesCountDownAndTurnIntoTheUnlockLine) {
  // Requirements mind 10, resolve 30, dawn 0 with 12 quotes completed.
  struct Case {
    // Both steps are checked for each row: the quotes still missing, and the line built from that
    // number.
    ChapterId id;
    int requirement;
    int remaining;
    std::string text;
  };
  // With 12 quotes done, resolve lacks 30 - 12 = 18 and iqra 13 - 12 = 1, which takes the singular
  // "quote". Mind would come to 10 - 12 = -2 but is held at 0. Dawn has a line of its own at 0.
  for (const Case& c : {
           Case{ChapterId::Dawn, 0, 0, "<b>Start by unlocking</b>\n<b>this chapter</b>"},
           Case{ChapterId::Mind, 10, 0, "<b>You may unlock</b>\n<b>this chapter</b>"},
           Case{ChapterId::Resolve, 30, 18, "Complete 18 more quotes\nto unlock this chapter."},
           Case{ChapterId::Iqra, 13, 1, "Complete 1 more quote\nto unlock this chapter."},
           Case{ChapterId::Beyond, 12, 0, "<b>You may unlock</b>\n<b>this chapter</b>"},
       }) {
    const int remaining = remainingQuotes(c.requirement, 12);
    EXPECT_EQ(remaining, c.remaining) << c.requirement;
    EXPECT_EQ(requirementText(c.id, remaining), c.text);
  }
  EXPECT_EQ(requirementText(ChapterId::Mind, 7), "Complete 7 more quotes\nto unlock this chapter.");
}

TEST(UnlockRules, OnlyTheTwoWordsDecideALock) {
  EXPECT_EQ(lockStateOf("locked"), LockState::Locked);
  EXPECT_EQ(lockStateOf("unlocked"), LockState::Unlocked);
  // The match is exact: a capital letter or a trailing space is enough to make a text odd, and an
  // odd text is treated as neither locked nor unlocked.
  for (const char* odd : {"", "Unlocked", "open", "unlocked ", "1"}) {
    EXPECT_EQ(lockStateOf(odd), LockState::AsAuthored) << odd;
  }
}

TEST(UnlockRules, CirclesTakeTheirChaptersColourOrTheLockedGrey) {
  const Color white{1, 1, 1, 1}, grey{0.2f, 0.2f, 0.2f, 1};
  const Color pink{1, 0.5058824f, 0.5058824f, 1}, blue{0.5411765f, 0.58431375f, 1, 1};
  const Color yellow{1, 1, 0.6117647f, 1}, cyan{0.5254902f, 1, 1, 1};
  // Only the first entry spells out its pair type; the others take theirs from it. Apart from the
  // three white circles, chapters share their colour in twos.
  for (auto [id, open] : {std::pair{ChapterId::Dawn, white},
                          {ChapterId::Mind, white},
                          {ChapterId::Iqra, white},
                          {ChapterId::Resolve, pink},
                          {ChapterId::Memento, pink},
                          {ChapterId::Spirit, blue},
                          {ChapterId::World, blue},
                          {ChapterId::Bonds, yellow},
                          {ChapterId::Stranger, yellow},
                          {ChapterId::Signs, cyan},
                          {ChapterId::Beyond, cyan}}) {
    EXPECT_EQ(circleTint(id, true), open) << static_cast<int>(id);
    EXPECT_EQ(circleTint(id, false), grey);
  }
}

TEST(UnlockRules, CompletionStringsAreOddOnlyForStrangeCharactersOrLevelsPastTheEnd) {
  // The last string has 50 characters for 18 levels and is still fine, because the places past the
  // end hold only zeros.
  for (const std::string& ok : {std::string(), std::string("0101"), std::string(18, '1'),
                                std::string(18, '1') + std::string(32, '0')}) {
    EXPECT_FALSE(completionProblem(ok, 18).has_value()) << ok;
  }
  // Levels and places are reported counting from one: the extra mark at index 18 is level 19, and
  // the 'x' at index 2 is place 3.
  EXPECT_EQ(completionProblem(std::string(19, '1'), 18),
            "marks level 19 done, past the chapter's 18 levels");
  EXPECT_EQ(completionProblem("01x1", 18), "holds 'x' at place 3, where only '0' and '1' belong");
}

TEST(UnlockRules, DawnChaptersOpenOnHowFarThePlayerHasCome) {
  EXPECT_EQ(beginDecision(0, 0), DawnUnlock::Open);
  EXPECT_EQ(beginDecision(1, 2), DawnUnlock::NotEnough);
  struct Case {
    int level, xp;
    DawnUnlock want;
  };
  // Requirement: level 0 with 6 experience.
  for (const Case& c : {Case{0, 6, DawnUnlock::Open}, Case{0, 2, DawnUnlock::NotEnough},
                        // Past the requirement with the remainder of a new level.
                        Case{1, 3, DawnUnlock::Open}, Case{1, 0, DawnUnlock::Open}}) {
    // At level 1 even 0 experience opens rise, although 6 are required: a higher level settles it,
    // and experience only matters at the required level itself.
    EXPECT_EQ(riseDecision(c.level, c.xp, 0, 6), c.want) << c.level << "/" << c.xp;
  }
  // The reverse also holds: 9 experience cannot make up for a missing level.
  EXPECT_EQ(riseDecision(1, 9, 2, 0), DawnUnlock::NotEnough);
}

}  // namespace
}  // namespace lq::progress
