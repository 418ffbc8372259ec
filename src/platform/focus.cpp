/*
 * Tracks the selected field by raw pointer plus a weak watch on its lifetime.
 */
#include "platform/focus.h"

#include "platform/text_field.h"

namespace lq {

TextField* Focus::selected() const {
  // The watch is tested first, because selected_ may be null or dangling once it has expired.
  return life_.expired() || !selected_->alive() ? nullptr : selected_;
}

void Focus::select(TextField* field) {
  TextField* old = selected();
  if (old == field) return;
  selected_ = field;
  life_ = field ? field->lifetime().watch() : std::weak_ptr<const void>{};
  if (old && old->alive()) old->focusLost();
  if (field) field->focusGained();
}

}  // namespace lq
