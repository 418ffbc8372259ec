/*
 * Runs six letter exercises. A solved one shows its finished mark, hides its field and the
 * keyboard, waits, then swaps its panel for the next. LetterCompletionOne starts the exercises
 * whose field holds the answer, and update starts those that have no field. Both go through
 * startExercise, which lets each run once and picks completeSingle for the first five and
 * completeGroup for the last, whose three fields work together.
 */
#include "tutorial/tutorial_input_field.h"

#include <fmt/format.h>

#include "platform/animator.h"
#include "platform/platform.h"
#include "platform/tr.h"

namespace lq::tutorial {

namespace {
// This helper and the two below skip null pointers, so an unset link in the scene leaves out one
// effect and the exercise still goes on.
void show(ScreenObject* o, bool on) {
  if (o) o->setShown(on);
}
void showLabel(TextLabel* l, bool on) {
  if (l) l->owner().setShown(on);
}
void say(TextLabel* l, const char* text) {
  if (l) l->text = tr(text);
}
}  // namespace

// The first five exercises lead from panel n to n + 1, so the fifth ends on panel 5, while the
// last starts on panel 6. An index outside 0 to 4 gives the last exercise.
TutorialInputField::Exercise TutorialInputField::exercise(int index) const {
  switch (index) {
    case 0:
      return {One, "A", OneBody, OneFinished, 0, 1};
    case 1:
      return {two, "M", twoBody, twoFinished, 1, 2};
    case 2:
      return {three, "U", threeBody, threeFinished, 2, 3};
    case 3:
      return {four, "I", fourBody, fourFinished, 3, 4};
    case 4:
      return {five, "O", fiveBody, fiveFinished, 4, 5};
    default:
      return {groupOne[2], "E", sixBody, sixFinished, 6, 7};
  }
}

void TutorialInputField::onCreate() {
  for (TextField* f : groupOne) {
    if (!f) continue;
    f->onValueChanged.add(
        lifetime(), [this, f](const std::string&) { updateOthersGroup2(groupOne, *f, nullptr); });
  }
  // A panel without its field could never be solved: say so, and let it move on by itself
  // once it is shown, so a player is never stuck there.
  for (int e = 0; e < 6; ++e) {
    // For the last exercise this looks at groupOne[2] alone, the field whose text is compared with
    // the answer.
    if (exercise(e).field) continue;
    missing_[static_cast<std::size_t>(e)] = true;
    platform().log.error(
        fmt::format("tutorial: exercise {} has no field; its panel moves on by itself", e + 1));
  }
}

void TutorialInputField::update(float) {
  for (int e = 0; e < 6; ++e) {
    const auto at = static_cast<std::size_t>(e);
    if (!missing_[at] || started_[at]) continue;
    ScreenObject* panel = panels[exercise(e).from];
    // Without the test for a shown panel, every exercise lacking a field would start on the first
    // update and swap panels out of turn.
    if (panel && panel->shownSelf()) startExercise(e, i);
  }
}

void TutorialInputField::LetterCompletionOne() {
  for (int e = 0; e < 6; ++e) {
    // The comparison is exact, so "a" does not solve an exercise whose answer is "A".
    const Exercise x = exercise(e);
    if (x.field && x.field->text() == x.answer) startExercise(e, i);
  }
}

void TutorialInputField::startExercise(int index, float seconds) {
  const auto at = static_cast<std::size_t>(index);
  // Once each: a letter typed again while the exercise waits does not start it twice.
  if (started_[at]) return;
  started_[at] = true;
  startSequence(index == 5 ? completeGroup(seconds) : completeSingle(index, seconds));
}

void TutorialInputField::setField(TextField* f, std::string_view text) {
  if (f) f->setText(text);
}

// Runs up to co_await, then resumes after the wait. x is a local of the coroutine, so the same
// field and panels are used on both sides of it.
Sequence TutorialInputField::completeSingle(int index, float seconds) {
  const Exercise x = exercise(index);
  show(x.finished, true);
  if (x.finished) {
    if (auto* a = x.finished->getComponent<Animator>()) a->setTrigger("blink");
  }
  if (x.field) {
    x.field->owner().setShown(false);
    // Nothing more goes into it while it waits (keys pressed meanwhile change nothing).
    x.field->setEditable(false);
  }
  showLabel(x.body, false);
  show(keyboard, false);
  co_await waitSeconds(seconds);
  say(instruction1, kPressTheSpace);
  if (index == 3) {
    say(instrucAlt, kNotLive);
    showLabel(instrucAlt, true);
  } else if (index == 4) {
    say(instrucAlt, kSameLetters);
    active.assign(groupOne.begin(), groupOne.end());
    std::erase(active, nullptr);
  }
  show(panels[x.from], false);
  show(panels[x.to], true);
  // "B" is no exercise's answer, so this field no longer reads as solved when LetterCompletionOne
  // checks them all again.
  setField(x.field, "B");
  // Set only after the panels have changed; during the wait the exercise counts as started but not
  // done.
  done_[static_cast<std::size_t>(index)] = true;
}

Sequence TutorialInputField::completeGroup(float seconds) {
  show(sixFinished, true);
  if (sixFinished) {
    if (auto* a = sixFinished->getComponent<Animator>()) a->setTrigger("blink");
  }
  for (std::size_t k : {2u, 0u, 1u}) {
    if (!groupOne[k]) continue;
    groupOne[k]->owner().setShown(false);
    groupOne[k]->setEditable(false);
  }
  showLabel(sixBody, false);
  show(keyboard, false);
  co_await waitSeconds(seconds);
  say(instruction1, kYipee);
  show(panels[6], false);
  show(panels[7], true);
  show(keyboard, false);
  done_[5] = true;
}

// Copies the text to the fields whose object name begins with the same character as the current
// one's; the rest of the name does not matter.
void TutorialInputField::updateOthersGroup2(const std::array<TextField*, 3>& fields,
                                            TextField& currentField, ScreenObject*) {
  const std::string& name = currentField.owner().name();
  if (name.empty()) return;
  const char initial = name[0];
  // A copy, because setText below can raise onValueChanged and enter this method again while the
  // loop is still running.
  const std::string text = currentField.text();
  for (TextField* f : fields) {
    // Setting the text a field already has does nothing, so the copies end here.
    if (f && !f->owner().name().empty() && f->owner().name()[0] == initial) f->setText(text);
  }
}

// Unlike updateOthersGroup2, this sets all three fields whatever their names.
void TutorialInputField::updateOthers(const std::string& temp) {
  for (TextField* f : groupOne) setField(f, temp);
}

int TutorialInputField::exercisesDone() const {
  int n = 0;
  for (bool d : done_) n += d;
  return n;
}

}  // namespace lq::tutorial
