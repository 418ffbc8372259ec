#include "backends/web/browser_keys.h"

#include <gtest/gtest.h>

namespace lq::web {
namespace {

TEST(BrowserKeys, TheDesktopsKeysAndNoOthers) {
  using K = KeyEvent::Key;
  struct Case {
    const char* key;
    bool modifier;
    bool used;
    K kind;
    char32_t letter;
  };
  const Case cases[] = {
      {"a", false, true, K::Letter, U'A'},   {"Z", false, true, K::Letter, U'Z'},
      {"m", false, true, K::Letter, U'M'},   {"Backspace", false, true, K::Backspace, 0},
      {"Escape", false, true, K::Escape, 0}, {"Enter", false, true, K::Enter, 0},
      {"c", true, false, K::Other, 0},  // Ctrl+C stays the browser's
      {"Escape", true, false, K::Other, 0},  {"1", false, false, K::Other, 0},
      {"é", false, false, K::Other, 0},      {"Tab", false, false, K::Other, 0},
      {"F5", false, false, K::Other, 0},     {"ArrowLeft", false, false, K::Other, 0},
      {"", false, false, K::Other, 0},       {"Dead", false, false, K::Other, 0},
  };
  for (const Case& c : cases) {
    const auto k = browserKey(c.key, c.modifier);
    ASSERT_EQ(k.has_value(), c.used) << c.key;
    if (!k) continue;
    EXPECT_EQ(k->key, c.kind) << c.key;
    EXPECT_EQ(k->letter, c.letter) << c.key;
  }
}

}  // namespace
}  // namespace lq::web
