/*
 * Shows a chapter's completion screen in its open or completed form, judged by counting the done
 * levels in the stored completion string. Set-up resolves the chapter's length, reads the string
 * and switches the parts of the screen. A completed chapter then also moves the stored dawn stage
 * on.
 */
#include "progress/completion_screen.h"

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/runtime.h"
#include "progress/chapter_lengths.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::progress {

namespace {

void show(ScreenObject* o, bool on) {
  if (o) o->setShown(on);
}

}  // namespace

void finishLevel::finishLevelLoad(std::string_view load) {
  runtime().loadScreen(load);
}

ChapterFace chapterFace(std::string_view completion, int length) {
  // Without this, a count of 0 would equal a length of 0 and pass as completed.
  if (length <= 0) return ChapterFace::Open;
  return countCompleted(completion, length) == length ? ChapterFace::Completed : ChapterFace::Open;
}

std::optional<float> nextDawnStage(std::string_view categoryPrefs, float stored) {
  // Exact comparisons: the stages are stored as these very values.
  if (categoryPrefs == keys::kBeginLevel && stored == 1.0f) return 1.1f;
  // The results 1.1 and 2.1 match neither test, so a stage moves once and later visits leave it
  // alone.
  if (categoryPrefs == keys::kRiseLevel && stored == 2.0f) return 2.1f;
  return std::nullopt;
}

void doneQuoteLevel::onCreate() {
  countLevel = completionScreenLength(categoryPrefs);
  if (countLevel == 0) {
    // Nothing to count against: claiming the chapter complete would be wrong.
    platform().log.error(
        fmt::format("completion screen: \"{}\" is no chapter's completion string", categoryPrefs));
  }
  temp = allClear(countLevel);
  // An unknown key is never looked up in the preferences; its empty string and zero length give
  // the open form.
  const std::string completion =
      countLevel > 0 ? platform().prefs.getText(categoryPrefs, temp) : std::string();
  count = countCompleted(completion, countLevel);

  if (chapterFace(completion, countLevel) == ChapterFace::Open) {
    show(originalScreen, true);
    show(bookButton, false);
    show(bottomButton, true);
    // Returning here keeps an unfinished chapter from reaching gameStage.
    return;
  }
  show(originalScreen, false);
  show(bookButton, true);
  if (levelScreen) levelScreen->text = levelWriting;
  if (discover) discover->text = discoverWriting;
  show(bottomButton, false);
  gameStage();
}

void doneQuoteLevel::gameStage() {
  Prefs& prefs = platform().prefs;
  // A stage never stored reads as 0, which matches no step, so nothing is written.
  if (auto next = nextDawnStage(categoryPrefs, prefs.getFloat(keys::kDawnStage, 0.0f))) {
    prefs.setFloat(keys::kDawnStage, *next);
  }
}

}  // namespace lq::progress
