/*
 * Sets up a chapter's level buttons from the stored completion string and runs what they start.
 * Set-up wires the fixed buttons, then gives each level button the look and handler of its state.
 * Starting a level fills the shared level record first and then runs a timed transition that loads
 * the puzzle screen. Opening a finished level fills the read panel and leaves its index in f,
 * which bookmarking uses later.
 */
#include "progress/button_helper.h"

#include <fmt/format.h>

#include "platform/animator.h"
#include "platform/image.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "progress/chapter_lengths.h"
#include "progress/level_list_rules.h"
#include "progress/level_string.h"
#include "progress/transient_notice.h"
#include "puzzle/level_record.h"

namespace lq::progress {

namespace {

// The columns are separate vectors whose lengths may differ, so each is checked on its own.
template <class T>
bool hasEntry(const std::vector<T>& column, std::size_t i) {
  return i < column.size();
}

void setSprite(Button& b, const std::string& sprite) {
  if (auto* img = b.owner().getComponent<Image>()) img->sprite = sprite;
}

}  // namespace

void button_helper::onCreate() {
  if (save) save->onClick.add(lifetime(), [this] { saveQuoteMethod(); });
  if (transitionSkip) transitionSkip->onClick.add(lifetime(), [this] { skipTransition(); });
  // Set before excecution, which prints it in the counter.
  levelsNum = levelListLength(theme);
  excecution();
}

void button_helper::excecution() {
  if (const Chapter* c = findChapter(theme)) {
    levels = readCompletion(platform().prefs, *c);
  } else {
    // No chapter's progress to show: every level reads as not done.
    platform().log.error(fmt::format("level list: \"{}\" is not a chapter", theme));
    // Still runs the marking below, with an empty completion string.
    levels.clear();
  }

  const LevelListMarks marks = markLevelButtons(levels, buttons.size());
  // Kept for sayWhyClosed, which runs long after the marks are gone.
  next_ = marks.leadingDone;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    Button* b = buttons[i];
    if (!b) continue;
    switch (marks.states[i]) {
      case LevelButtonState::Done:
        setSprite(*b, image1);
        // Clears what was wired before, so running this again does not stack a second handler on
        // the button.
        b->onClick.removeAll();
        b->onClick.add(lifetime(), [this, i] { displayreadPanel(i); });
        fixColor(i);
        break;
      case LevelButtonState::Next:
        setSprite(*b, image0);
        b->onClick.removeAll();
        fixColor(i);
        b->onClick.add(lifetime(), [this, i] { play(i); });
        break;
      case LevelButtonState::Closed:
        setSprite(*b, image2);
        b->onClick.removeAll();
        b->setInteractable(false);
        fixColor(i);
        // A closed button is not interactable, so its explanation hangs on onRefused instead of
        // onClick.
        b->onRefused.removeAll();
        b->onRefused.add(lifetime(), [this] { sayWhyClosed(); });
        break;
      // Sprite, colours, size and handlers stay as the screen set them.
      case LevelButtonState::Authored:
        break;
    }
  }
  if (discovered) discovered->text = completedCounter(marks.leadingDone, levelsNum);
  if (marks.next && buttons[*marks.next]) {
    if (auto* anim = buttons[*marks.next]->owner().getComponent<Animator>()) {
      anim->setTrigger("imNext");
    }
  }
}

void button_helper::fixColor(std::size_t i) {
  if (i >= buttons.size() || !buttons[i]) return;
  Button& b = *buttons[i];
  // White leaves the sprite untinted, since multiplying by 1 changes no channel.
  if (auto* img = b.owner().getComponent<Image>()) img->color = kWhite;
  b.colors.normal = normCol;
  b.colors.highlighted = highlightCol;
  b.colors.pressed = pressedCol;
  b.colors.selected = selectedCol;
  b.colors.disabled = disabledCol;
  b.owner().rect.width = static_cast<float>(newWidth);
  b.owner().rect.height = static_cast<float>(newHeight);
}

void button_helper::play(std::size_t i) {
  // Every column copied into the record below must reach index i. difficulty is not among them, as
  // the record takes nothing from it.
  const bool complete = hasEntry(quotes, i) && hasEntry(author, i) && hasEntry(intro, i) &&
                        hasEntry(redactNum, i) && hasEntry(rewards, i) &&
                        hasEntry(disableApparentKeys, i) && hasEntry(noOfFurtherKeysToDisable, i);
  if (!complete) {
    // Launching with another level's leftovers would be worse than not launching.
    platform().log.error(fmt::format("level list \"{}\": no level data for index {}", theme, i));
    return;
  }
  auto& record = runtime().shared<puzzle::staticData>();
  record.theme = theme;
  record.language = language;
  record.quote = quotes[i];
  record.author = author[i];
  record.Intro = intro[i];
  // Levels count from 1 in the record: button index 0 is level 1.
  record.level = static_cast<std::int32_t>(i) + 1;
  record.redactNum = redactNum[i];
  record.reward = rewards[i];
  record.coinReward = rewards[i];
  record.disApparentKeys = disableApparentKeys[i];
  record.noOfkeysToDis = noOfFurtherKeysToDisable[i];
  startTransition();
}

void button_helper::loadCurrentScene() {
  startTransition();
}

void button_helper::skipTransition() {
  skipRequested_ = true;
}

void button_helper::startTransition() {
  if (transitionPanel) transitionPanel->setShown(true);
  // Reset for each run; a skip left over from an earlier transition would end this one at once.
  skipRequested_ = false;
  // The lambda captures nothing and takes the helper as a parameter: captures would live in a
  // temporary that dies with this statement, while a coroutine keeps its parameters in its own
  // frame.
  startSequence([](button_helper& self) -> Sequence {
    // Frame by frame, so that a tap on the intro goes on at once.
    float waited = 0;
    // The time is tested before each wait, so a transitionTime of 0 loads the screen without
    // waiting a frame. With 3 seconds and frames of 0.5, the sixth frame ends the wait.
    while (!self.skipRequested_ && waited < self.transitionTime) {
      co_await nextFrame();
      waited += self.runtime().deltaTime();
    }
    self.runtime().loadScreen(self.paths);
  }(*this));
}

void button_helper::displayreadPanel(std::size_t i) {
  // Static, so the references below can bind to it when a column is too short; the panel then
  // opens with an empty quote or author.
  static const std::string kNone;
  const std::string& q = i < quotes.size() ? quotes[i] : kNone;
  const std::string& a = i < author.size() ? author[i] : kNone;
  if (quoteText) quoteText->text = readPanelQuote(q);
  if (authorText) authorText->text = readPanelAuthor(a);
  if (numberQuote) numberQuote->text = std::to_string(i + 1);

  const ReadArrows arrows = readPanelArrows(i, levelsNum, levels, buttons.size());
  auto wire = [this](Button* arrow, std::optional<std::size_t> to) {
    if (!arrow) return;
    // An arrow with no target is hidden and keeps its old handler.
    arrow->owner().setShown(to.has_value());
    if (!to) return;
    // Each display gives the arrow a new target, so the previous one must go or a tap would run
    // both.
    arrow->onClick.removeAll();
    // The arrow shows its quote itself: the level's own button may be hidden (a finished
    // chapter's wheel), and a hidden button cannot be pressed.
    arrow->onClick.add(lifetime(), [this, j = *to] { displayreadPanel(j); });
  };
  wire(prevRead, arrows.previous);
  wire(nextRead, arrows.next);

  if (quotePanel) quotePanel->setShown(true);
  // Remembered as a zero-based index, although the panel shows i + 1.
  f = static_cast<std::int32_t>(i);
}

void button_helper::sayWhyClosed() {
  if (!closedNotice || !parent) return;
  ScreenObject& notice = showTransientNotice(*closedNotice, *parent, kNoticeSeconds * 2);
  if (auto* text = notice.getComponentInChildren<TextLabel>())
    text->text = closedLevelNotice(next_);
}

void button_helper::saveQuoteMethod() {
  const auto target = bookmarkTarget(theme);
  if (!target) return;  // this chapter keeps no bookmarks
  Prefs& prefs = platform().prefs;
  // A chapter with nothing stored yet starts from an all-clear string of its own length.
  const auto saved =
      savedBookmarks(prefs.getText(target->savesKey, allClear(target->length)), f, target->length);
  // Returning here leaves the stored bookmarks untouched.
  if (!saved) {
    platform().log.error(fmt::format("bookmark: quote {} is outside \"{}\"", f, theme));
    return;
  }
  prefs.setText(target->savesKey, *saved);
  platform().log.info(*saved);
  // The bookmark is already stored, so a missing notice or parent costs just the confirmation.
  if (savedNotice && parent) showTransientNotice(*savedNotice, *parent, kNoticeSeconds);
}

}  // namespace lq::progress
