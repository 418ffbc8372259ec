#pragma once
#include <optional>
#include <string_view>

#include "platform/input.h"

namespace lq::web {

// A browser key press (KeyboardEvent.key) as the game's key, the same keys as on the
// desktop: letters A-Z in either case, Backspace, Escape, Enter. With Ctrl, Alt or Meta
// held, or for any other key, there is none: the browser keeps its shortcuts.
std::optional<KeyEvent> browserKey(std::string_view key, bool modifierHeld);

}  // namespace lq::web
