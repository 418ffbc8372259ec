#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/drawable.h"
#include "platform/selectable.h"
#include "platform/signal.h"

namespace lq {

// A text-entry field (the board's fields hold one character).
//
// Changing the text (setText) behaves exactly so:
//  1. setting the text it already has does nothing at all;
//  2. otherwise every character of the new text passes the validation hook, if there is
//     one (it returns the character to keep, or 0 to drop it), the kept characters up to
//     the character limit become the text, and then the change handlers run in the order
//     they were added;
//  3. a notification runs the handlers registered when it began;
//  4. removing all change handlers leaves the validation hook in place.
class TextField : public Selectable, public Drawable, public PointerBlocker {
 public:
  using Validation = std::function<char32_t(char32_t)>;

  Signal<const std::string&> onValueChanged;
  Signal<> onFocusGained;
  Signal<> onFocusLost;
  Validation validation;

  int characterLimit = 0;  // code points; 0 = no limit
  std::string placeholder;
  Color placeholderColor{0.5f, 0.5f, 0.5f, 0.6f};
  float fontSize = 22;
  bool bold = true;
  FontFace face = FontFace::Sans;
  Color textColor{0.1f, 0.1f, 0.1f, 1};
  Color selectionColor{0.65f, 0.8f, 1.0f, 0.75f};

  TextField() = default;
  TextField(const TextField&) = default;
  std::unique_ptr<Component> clone() const override { return std::make_unique<TextField>(*this); }

  const std::string& text() const { return text_; }
  void setText(std::string_view t);
  void removeAllChangeHandlers() { onValueChanged.removeAll(); }

  // Editable fields take focus when tapped; others only show their text.
  bool editable() const { return interactable(); }
  void setEditable(bool on) { setInteractable(on); }

  // Gives the field focus (focus lost on the old one, focus gained on this one).
  void select();
  bool focused() const;
  // Ready for typing: on touch devices this would open the device's own keyboard.
  void activateForTyping();
  bool deviceKeyboardOpen() const { return deviceKeyboard_; }
  void closeDeviceKeyboard() { deviceKeyboard_ = false; }

  // Called by the focus tracker.
  void focusGained() { onFocusGained.emit(); }
  void focusLost() { onFocusLost.emit(); }

  void onTap(const PointerEvent&) override;
  void draw(const DrawContext& ctx, DrawList& out) const override;
  bool blocksPointer() const override { return true; }

 protected:
  bool isSelectedNow() const override { return focused(); }

 private:
  std::string text_;
  bool deviceKeyboard_ = false;
};

}  // namespace lq
