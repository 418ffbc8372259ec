/*
 * Picks a press animation from the label a key shows. onCreate() finds the button and label, and
 * each click runs pressed(), which turns the label into a row trigger and sets it on the animator.
 */
#include "menus/key_press_anim.h"

#include <array>

#include "platform/animator.h"
#include "platform/object.h"

namespace lq::menus {

std::optional<std::string_view> keyRowTrigger(std::string_view label) {
  struct Row {
    std::string_view letters;
    std::string_view trigger;
  };
  static constexpr std::array<Row, 3> kRows{{
      {"QWERTYUIOP", "pressedKey"},
      {"ASDFGHJKL", "midPressed"},
      {"ZXCVBNM<", "lowPressed"},
  }};
  // The game's delete key reads "Del" where a plain keyboard shows "<".
  if (label == "Del") return kRows[2].trigger;
  // The empty label is turned away here too, which front() below relies on; matching is
  // case-sensitive, so "q" has no row.
  if (label.size() != 1) return std::nullopt;
  for (const Row& row : kRows) {
    if (row.letters.find(label.front()) != std::string_view::npos) return row.trigger;
  }
  return std::nullopt;
}

void onSelectAnim::onCreate() {
  button = owner().getComponent<Button>();
  text = owner().getComponentInChildren<TextLabel>();
  if (!button) return;
  button->onClick.add(lifetime(), [this] { pressed(); });
}

void onSelectAnim::pressed() {
  if (!text) return;
  auto* animator = owner().getComponent<Animator>();
  if (!animator) return;
  const auto trigger = keyRowTrigger(text->text);
  if (!trigger) return;
  if (animator->playing()) return;
  animator->setTrigger(*trigger);
}

}  // namespace lq::menus
