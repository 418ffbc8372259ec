/*
 * Reacts to text fields gaining and losing focus in the tutorial. On creation each component
 * subscribes its handlers to the text field on its own owner. From then on a focus gain shows the
 * keyboard, changes the instruction, restyles fields and hands the selected one to the keyboard
 * handler, while a loss puts the default look back. One component restyles only its own field, the
 * other works through its controller's active fields.
 */
#include "tutorial/tutorial_select.h"

#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "puzzle/keyboard_handler.h"
#include "tutorial/tutorial_input_field.h"

namespace lq::tutorial {

namespace {

// Fills the caller's own pointer through the reference, so the world is searched only until a
// handler is found. The result may still be null.
puzzle::keyboardHandler* findKeys(Component& c, puzzle::keyboardHandler*& keys) {
  if (!keys) keys = c.runtime().world().getComponentInChildren<puzzle::keyboardHandler>();
  return keys;
}

template <class C>
void wireFocus(C& c) {
  if (auto* f = c.owner().template getComponent<TextField>()) {
    f->onFocusGained.add(c.lifetime(), [&c] { c.focusGained(); });
    f->onFocusLost.add(c.lifetime(), [&c] { c.focusLost(); });
  }
}

}  // namespace

void onSelectInputTutorial::onCreate() {
  wireFocus(*this);
}

void onSelectInputTutorial::focusGained() {
  if (keyboard) keyboard->setShown(true);
  field = owner().getComponent<TextField>();
  if (auto* k = findKeys(*this, keys)) k->selected.reset(field);
  auto* img = owner().getComponent<Image>();
  if (img && field && img->sprite != Selectimage && field->editable()) {
    img->sprite = Selectimage;
    img->color = kSelectTint;
  }
  if (instruct1) {
    if (auto* l = instruct1->getComponentInChildren<TextLabel>()) l->text = tr(kSelectTheLetter);
  }
  if (hand) hand->setShown(false);
}

void onSelectInputTutorial::focusLost() {
  field = owner().getComponent<TextField>();
  auto* img = owner().getComponent<Image>();
  if (img && field && img->sprite != defaultimage && field->editable()) {
    img->sprite = defaultimage;
    img->color = defaultTint;
  }
}

void onSelectInputTutorialgroup3::onCreate() {
  wireFocus(*this);
}

void onSelectInputTutorialgroup3::focusGained() {
  if (keyboard) keyboard->setShown(true);
  if (instruct1) instruct1->text = tr(kSelectTheLetter);
  if (!controller) controller = runtime().world().getComponentInChildren<TutorialInputField>();
  const std::string& name = owner().name();
  // An unnamed owner gets '\0', which matches no field, since the test below also demands a
  // non-empty name.
  const char initial = name.empty() ? '\0' : name[0];
  fields = controller ? controller->active : std::vector<TextField*>{};
  for (TextField* f : fields) {
    if (!f) continue;
    auto* img = f->owner().getComponent<Image>();
    if (!img) continue;
    // With an owner named "E1", a field "E2" gets the select sprite; "A1" gets the default one if
    // editable, otherwise an empty sprite name.
    if (!f->owner().name().empty() && f->owner().name()[0] == initial) {
      img->sprite = Selectimage;
    } else {
      img->sprite = f->editable() ? defaultimage : std::string();
    }
    img->color = kSelectTint;
  }
  if (auto* k = findKeys(*this, keys)) k->selected.reset(owner().getComponent<TextField>());
}

void onSelectInputTutorialgroup3::focusLost() {
  if (!controller) controller = runtime().world().getComponentInChildren<TutorialInputField>();
  if (!controller) return;
  for (TextField* f : controller->active) {
    if (!f) continue;
    auto* img = f->owner().getComponent<Image>();
    if (!img || img->sprite == defaultimage || !f->editable()) continue;
    img->sprite = defaultimage;
    img->color = defaultTint;
  }
}

}  // namespace lq::tutorial
