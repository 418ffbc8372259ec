#pragma once
#include <optional>
#include <string_view>

#include "platform/input.h"

namespace lq::web {

// What was held with a browser key press, and whether it is the key's own repeat.
struct KeyMods {
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  bool shift = false;
  bool repeat = false;

  // The page's bit set: 1 Ctrl, 2 Alt, 4 Meta, 8 Shift, 16 a repeat.
  static KeyMods fromBits(int bits);
};

// A browser key press (KeyboardEvent.key) as the game's key, the same keys as on the
// desktop: letters A-Z in either case, Backspace, Escape, Enter, the arrows, Tab (Shift+Tab
// back), Space, Ctrl+Z undo and Ctrl+Shift+Z or Ctrl+Y redo (Cmd as well as Ctrl, as Macs
// have it). Any other key or combination is none, so the browser keeps its shortcuts.
// A held letter, Escape, Enter or Space counts once; moving and deleting repeat.
std::optional<KeyEvent> browserKey(std::string_view key, KeyMods mods);

}  // namespace lq::web
