/*
 * Reacts to a board field's focus. Gaining it points the on-screen keyboard at this field and
 * highlights the live fields that share its letter key; losing it gives editable fields their
 * plain look back. Both handlers fetch the live fields afresh and leave them alone when no board
 * is found.
 */
#include "puzzle/on_select.h"

#include "platform/animator.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/field_name.h"

namespace lq::puzzle {

void onSelect::onCreate() {
  if (auto* field = owner().getComponent<TextField>()) {
    field->onFocusGained.add(lifetime(), [this] { focusGained(); });
    field->onFocusLost.add(lifetime(), [this] { focusLost(); });
  }
}

instantiateInputField* onSelect::findBoard() {
  if (!board) board = runtime().world().getComponentInChildren<instantiateInputField>();
  return board;
}

void onSelect::focusGained() {
  // The animation target is this field's own animator (copies must not share one).
  if (auto* animatorText = owner().getComponent<Animator>()) animatorText->setTrigger("selected");
  instantiateInputField* b = findBoard();
  if (!b) return;
  const std::string key(letterKey(owner().name()));
  const Color highlight = platform().prefs.getInt(keys::kDarkMode, 0) == 1
                              ? b->darkInputFieldOnSelectSpriteColor
                              : b->inputFieldOnSelectSpriteColor;
  // focusLost leaves this target in place, so the keyboard still knows the field after focus has
  // moved off it.
  if (b->keyboard) b->keyboard->selected.reset(owner().getComponent<TextField>());
  fields = b->liveFields();
  for (keyboardStop* f : fields) {
    auto* img = f->owner().getComponent<Image>();
    if (!img) continue;
    if (letterKey(f->owner().name()) == key) {
      img->sprite = Selectimage;
      img->color = highlight;
    } else if (f->editable()) {
      img->sprite = defaultimage;
    } else {
      img->sprite.clear();
    }
  }
}

void onSelect::focusLost() {
  instantiateInputField* b = findBoard();
  if (!b) return;
  fields = b->liveFields();
  for (keyboardStop* f : fields) {
    auto* img = f->owner().getComponent<Image>();
    // Fields already plain are skipped, and so are non-editable ones, whose sprite focusGained
    // clears when a field of another letter is chosen.
    if (!img || !f->editable() || img->sprite == defaultimage) continue;
    img->sprite = defaultimage;
    img->color = b->inputFieldSpriteColor;
  }
}

}  // namespace lq::puzzle
