/*
 * Shows progress on screen and keeps the stored level and experience in step with the completion
 * strings. completedQuotes recounts when created, fills its chapter labels and stores both
 * numbers; levelDisplay reads them back after kDelay. The two elements share nothing but those two
 * preference keys.
 */
#include "progress/experience_display.h"

#include "platform/platform.h"
#include "progress/pref_keys.h"

namespace lq::progress {

TextLabel* completedQuotes::labelFor(ChapterId id) const {
  switch (id) {
    case ChapterId::Dawn:
      return dawnText;
    case ChapterId::Mind:
      return mindText;
    case ChapterId::Resolve:
      return resolveText;
    case ChapterId::Spirit:
      return spiritText;
    case ChapterId::Bonds:
      return bondsText;
    case ChapterId::Signs:
      return signsText;
    case ChapterId::Iqra:
      return iqraText;
    case ChapterId::Memento:
      return mementoText;
    case ChapterId::World:
      return worldText;
    case ChapterId::Stranger:
      return strangerText;
    case ChapterId::Beyond:
      return beyondText;
    // Begin and Rise count towards the total but have no label, so the caller gets null and skips
    // their line.
    case ChapterId::Begin:
    case ChapterId::Rise:
      break;
  }
  return nullptr;
}

void completedQuotes::onCreate() {
  Prefs& prefs = platform().prefs;
  level = prefs.getInt(keys::kPlayerLevel, 0);
  xp = prefs.getInt(keys::kXp, 0);

  counted = recount(prefs);
  for (std::size_t k = 0; k < kCountedChapters.size(); ++k) {
    // counted.counts follows the order of kCountedChapters, so the same k picks the chapter and
    // its count.
    const Chapter& c = chapter(kCountedChapters[k]);
    if (TextLabel* label = labelFor(c.id))
      label->text = chapterCompletedLine(counted.counts[k], c.length);
  }
  // The recount replaces whatever was stored, so a level or xp that disagrees with the completion
  // strings is corrected here.
  level = counted.playerLevel;
  xp = counted.xp;
  prefs.setInt(keys::kPlayerLevel, level);
  prefs.setInt(keys::kXp, xp);
  platform().log.info("Level count : " + std::to_string(counted.total));
}

void levelDisplay::onCreate() {
  invoke(Call::Display, kDelay, [this] { displayLevel(); });
}

void levelDisplay::displayLevel() {
  const Prefs& prefs = platform().prefs;
  // The values are read when the delayed call runs, not at creation; reading earlier could show
  // numbers from before the recount.
  const LevelLine line = levelLine(prefs.getInt(keys::kPlayerLevel, 0), prefs.getInt(keys::kXp, 0));
  if (lvlText) lvlText->text = line.lvlText;
  if (nextLevel) nextLevel->text = line.nextLevel;
  if (levelBar) levelBar->fillAmount = line.fill;
}

}  // namespace lq::progress
