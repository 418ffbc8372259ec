#include <array>

#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/toggle.h"
#include "progress/pref_keys.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

// A switch that shows and stores one on/off setting (missing reads as on).
class SettingSwitch : public ComponentOf<SettingSwitch> {
 public:
  explicit SettingSwitch(std::string_view key = {}, TextLabel* state = nullptr)
      : key_(key), state_(state) {}
  void onCreate() override {
    auto* toggle = owner().getComponent<Toggle>();
    if (!toggle) return;
    const bool on = platform().prefs.getInt(key_, 1) != 0;
    toggle->setIsOnWithoutNotify(on);
    show(on);
    toggle->onValueChanged.add(lifetime(), [this](bool now) {
      platform().prefs.setInt(key_, now ? 1 : 0);
      show(now);
    });
  }

 private:
  void show(bool on) {
    if (state_) state_->text = on ? "On" : "Off";
  }
  std::string_view key_;
  TextLabel* state_;
};

struct OptionRow {
  const char* name;
  const char* title;
  const char* line;
  std::string_view key;
};

constexpr std::array<OptionRow, 4> kRows = {{
    {"KeepBoards", "Keep unfinished quotes", "Come back to the letters you left",
     keys::kKeepBoards},
    {"UndoEntries", "Undo", "The undo button and Ctrl+Z", keys::kUndoEntries},
    {"KeyboardPlay", "Keyboard play", "Tab, arrows, Enter and a focus ring", keys::kKeyboardPlay},
    {"ReaderMirror", "Screen reader", "The board read aloud in the browser", keys::kReaderMirror},
}};

}  // namespace

void buildOptionsScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, "Options", std::string(names::kHub));
  ScreenObject& card = kit::panel(root, "OptionsCard", {0, 110, 430, 400}, p, sprite::kCard);
  float y = 140;
  for (const OptionRow& r : kRows) {
    kit::label(card, std::string(r.name) + "Title", {-60, y + 14, 280, 30}, r.title, 19, p.ink,
               true)
        .halign = HAlign::Left;
    kit::label(card, std::string(r.name) + "Line", {-60, y - 16, 280, 26}, r.line, 14, p.inkSoft)
        .halign = HAlign::Left;
    ScreenObject& sw = card.addChild(std::string(r.name) + "Switch");
    sw.rect = {150, y, 84, 40};
    sw.addComponent<Image>(std::string(sprite::kPill), p.surfaceRaised);
    auto& toggle = sw.addComponent<Toggle>();
    ScreenObject& on = sw.addChild(std::string(r.name) + "On");
    on.rect = {0, 0, 84, 40};
    on.addComponent<Image>(std::string(sprite::kPill), p.accentSoft).raycastTarget = false;
    on.setShown(false);
    TextLabel& state =
        kit::label(sw, std::string(r.name) + "State", {0, 0, 80, 36}, "On", 16, p.ink, true);
    toggle.checkmark = &on;
    kit::sound(toggle, kit::ButtonSound::Normal);
    sw.addComponent<SettingSwitch>(r.key, &state);
    y -= 86;
  }
}

void addOptionsEntry(ScreenObject& root, const Palette& p) {
  Button& b = kit::button(root, std::string(names::kOptionsEntry), {-90, 386, 96, 44}, "Options", p,
                          ButtonLook::Secondary, 16);
  Runtime* rt = &root.runtime();
  kit::onPress(b, [rt] { rt->loadScreen(names::kOptions); });
}

}  // namespace lq::screens
