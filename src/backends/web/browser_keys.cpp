#include "backends/web/browser_keys.h"

namespace lq::web {

std::optional<KeyEvent> browserKey(std::string_view key, bool modifierHeld) {
  if (modifierHeld) return std::nullopt;
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return KeyEvent{KeyEvent::Key::Letter, char32_t(c - 'a' + 'A')};
    if (c >= 'A' && c <= 'Z') return KeyEvent{KeyEvent::Key::Letter, char32_t(c)};
    return std::nullopt;
  }
  if (key == "Backspace") return KeyEvent{KeyEvent::Key::Backspace, 0};
  if (key == "Escape") return KeyEvent{KeyEvent::Key::Escape, 0};
  if (key == "Enter") return KeyEvent{KeyEvent::Key::Enter, 0};
  return std::nullopt;
}

}  // namespace lq::web
