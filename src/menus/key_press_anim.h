#pragma once
#include <optional>
#include <string_view>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/text_label.h"

namespace lq::menus {

// The press trigger of a keyboard row, by the key's whole label: "pressedKey" for the top
// row, "midPressed" for the middle, "lowPressed" for the bottom row and the delete key
// ("<", or "Del" as the game labels it). Any other label has none.
std::optional<std::string_view> keyRowTrigger(std::string_view label);

// A key's own press animation, beside the keyboard's handling of the press: it only sets
// the trigger of the key's row on the key's animation controller, so what the key types
// stays the keyboard's business. A press that comes while the key's last press still
// plays (a held hardware key repeats fast) lets that one finish instead of restarting it.
class onSelectAnim : public ComponentOf<onSelectAnim> {
 public:
  // Found at creation.
  Button* button = nullptr;
  TextLabel* text = nullptr;

  void onCreate() override;
  void pressed();
};

}  // namespace lq::menus
