/*
 * Holds filtered text, reports changes to it and takes focus through the runtime's focus tracker.
 * The tracker alone knows which field is selected, so focused() asks it each time instead of
 * keeping a flag.
 */
#include "platform/text_field.h"

#include "platform/runtime.h"
#include "platform/utf8.h"

namespace lq {

void TextField::setText(std::string_view t) {
  // Compares the raw input; text that differs but filters down to the current text still notifies.
  if (t == text_) return;
  std::u32string kept;
  for (char32_t c : utf8::decode(t)) {
    if (validation) c = validation(c);
    if (c != 0) kept.push_back(c);
  }
  // Applied after validation, so dropped characters use up no room: with a limit of 1 and digits
  // dropped, "1a" keeps "a".
  if (characterLimit > 0 && kept.size() > static_cast<std::size_t>(characterLimit)) {
    kept.resize(static_cast<std::size_t>(characterLimit));
  }
  text_ = utf8::encode(kept);
  // Handlers get their own copy: one of them may change this field again.
  const std::string now = text_;
  onValueChanged.emit(now);
}

void TextField::select() {
  if (!alive()) return;
  runtime().focus().select(this);
}

bool TextField::focused() const {
  return alive() && runtime().focus().selected() == this;
}

void TextField::activateForTyping() {
  if (!alive() || !editable()) return;
  deviceKeyboard_ = true;
}

void TextField::onTap(const PointerEvent&) {
  if (!editable() || !owner().shownInHierarchy()) return;
  // Comes before select(), so handlers run by the focus change already see the keyboard flag set.
  activateForTyping();
  select();
}

void TextField::draw(const DrawContext& ctx, DrawList& out) const {
  const bool empty = text_.empty();
  if (empty && placeholder.empty()) return;
  Color c = withAlpha(empty ? placeholderColor : textColor, ctx.alpha);
  if (c.a <= 0.0f) return;
  out.items.push_back(TextDraw{ctx.rect,
                               {{TextSpan{empty ? placeholder : text_, bold}}},
                               fontSize * ctx.scale,
                               c,
                               HAlign::Centre,
                               VAlign::Middle,
                               false,
                               face});
}

}  // namespace lq
