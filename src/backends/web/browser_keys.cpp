/*
 * Turns a browser key press into one of the game's keys, or none. browserKey picks the path by the
 * modifiers held: Ctrl or Meta leads to undo and redo, none but Shift leads to plainKey. Either
 * result then passes the repeat filter.
 */
#include "backends/web/browser_keys.h"

#include "platform/utf8.h"

namespace lq::web {

namespace {

using Key = KeyEvent::Key;

std::optional<KeyEvent> plainKey(std::string_view key, bool shift) {
  if (key == " ") return KeyEvent{Key::Space, 0};
  // One character: a letter of the layout, "ñ" or a composed "á" as well as "a".
  char32_t c = 0;
  // The whole key must be one character; names such as "Enter" are longer and reach the
  // comparisons below.
  if (!key.empty() && utf8::decodeAt(key, 0, c) == key.size()) {
    if (const char32_t letter = typedLetter(c)) return KeyEvent{Key::Letter, letter};
    return std::nullopt;
  }
  if (key == "Backspace") return KeyEvent{Key::Backspace, 0};
  if (key == "Escape") return KeyEvent{Key::Escape, 0};
  if (key == "Enter") return KeyEvent{Key::Enter, 0};
  if (key == "ArrowLeft") return KeyEvent{Key::Left, 0};
  if (key == "ArrowRight") return KeyEvent{Key::Right, 0};
  if (key == "ArrowUp") return KeyEvent{Key::Up, 0};
  if (key == "ArrowDown") return KeyEvent{Key::Down, 0};
  if (key == "Tab") return KeyEvent{Key::Tab, 0, shift};
  return std::nullopt;
}

bool countsOnce(Key k) {
  return k == Key::Letter || k == Key::Escape || k == Key::Enter || k == Key::Space;
}

}  // namespace

KeyMods KeyMods::fromBits(int bits) {
  // The values follow the field order of KeyMods: 9 is 1 + 8, so ctrl and shift.
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
}

std::optional<KeyEvent> browserKey(std::string_view key, KeyMods mods) {
  std::optional<KeyEvent> k;
  // Ctrl with Alt takes neither branch, as AltGr can report both while typing a character.
  if ((mods.ctrl || mods.meta) && !mods.alt) {
    if (key == "z" || key == "Z") k = KeyEvent{mods.shift ? Key::Redo : Key::Undo, 0};
    if (key == "y" || key == "Y") k = KeyEvent{Key::Redo, 0};
  } else if (!mods.ctrl && !mods.alt && !mods.meta) {
    k = plainKey(key, mods.shift);
  }
  if (k && mods.repeat && countsOnce(k->key)) return std::nullopt;
  return k;
}

}  // namespace lq::web
