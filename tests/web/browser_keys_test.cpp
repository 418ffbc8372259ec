#include "backends/web/browser_keys.h"

#include <gtest/gtest.h>

namespace lq::web {
namespace {

TEST(BrowserKeys, TheDesktopsKeysAndNoOthers) {
  using K = KeyEvent::Key;
  constexpr int kCtrl = 1, kAlt = 2, kMeta = 4, kShift = 8, kRepeat = 16;
  struct Case {
    const char* key;
    int mods;
    bool used;
    K kind;
    char32_t letter;
    bool shift;
  };
  const Case cases[] = {
      {"a", 0, true, K::Letter, U'A', false},
      {"Z", kShift, true, K::Letter, U'Z', false},
      {"Backspace", 0, true, K::Backspace, 0, false},
      {"Backspace", kRepeat, true, K::Backspace, 0, false},  // held, it goes on erasing
      {"Escape", 0, true, K::Escape, 0, false},
      {"Enter", 0, true, K::Enter, 0, false},
      {" ", 0, true, K::Space, 0, false},
      {"ArrowLeft", kRepeat, true, K::Left, 0, false},
      {"ArrowDown", 0, true, K::Down, 0, false},
      {"Tab", 0, true, K::Tab, 0, false},
      {"Tab", kShift, true, K::Tab, 0, true},
      {"z", kCtrl, true, K::Undo, 0, false},
      {"Z", kCtrl | kShift, true, K::Redo, 0, false},
      {"y", kCtrl, true, K::Redo, 0, false},
      {"z", kMeta, true, K::Undo, 0, false},
      // A held letter, Escape, Enter or Space counts once.
      {"a", kRepeat, false, K::Other, 0, false},
      {"Escape", kRepeat, false, K::Other, 0, false},
      {"Enter", kRepeat, false, K::Other, 0, false},
      {" ", kRepeat, false, K::Other, 0, false},
      // The browser's own shortcuts and keys the game has no use for.
      {"c", kCtrl, false, K::Other, 0, false},
      {"r", kMeta, false, K::Other, 0, false},
      {"z", kCtrl | kAlt, false, K::Other, 0, false},
      {"a", kAlt, false, K::Other, 0, false},
      {"1", 0, false, K::Other, 0, false},
      // A layout's own letters: ñ types Ñ, a composed á or Ü the accented vowel (the board
      // takes it as its base letter); other letters and a half character are no key.
      {"ñ", 0, true, K::Letter, U'Ñ', false},
      {"Ñ", kShift, true, K::Letter, U'Ñ', false},
      {"á", 0, true, K::Letter, U'Á', false},
      {"Ü", kShift, true, K::Letter, U'Ü', false},
      {"ñ", kRepeat, false, K::Other, 0, false},
      {"ç", 0, false, K::Other, 0, false},
      {"è", 0, false, K::Other, 0, false},
      {"\xC3", 0, false, K::Other, 0, false},
      {"ña", 0, false, K::Other, 0, false},
      {"F5", 0, false, K::Other, 0, false},
      {"", 0, false, K::Other, 0, false},
      {"Dead", 0, false, K::Other, 0, false},
  };
  for (const Case& c : cases) {
    const auto k = browserKey(c.key, KeyMods::fromBits(c.mods));
    ASSERT_EQ(k.has_value(), c.used) << c.key << " " << c.mods;
    if (!k) continue;
    EXPECT_EQ(k->key, c.kind) << c.key << " " << c.mods;
    EXPECT_EQ(k->letter, c.letter) << c.key;
    EXPECT_EQ(k->shift, c.shift) << c.key;
  }
}

}  // namespace
}  // namespace lq::web
