#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/toggle.h"
#include "platform/tr.h"
#include "progress/language_setting.h"
#include "progress/pref_keys.h"
#include "progress/reading_font.h"
#include "screens/columns_window.h"
#include "screens/kit.h"
#include "screens/reader_mirror.h"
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
    if (state_) state_->text = on ? tr("On") : tr("Off");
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
    {"KeepBoards", N_("Keep unfinished quotes"), N_("Come back to the letters you left"),
     keys::kKeepBoards},
    {"UndoEntries", N_("Undo"), N_("The undo button and Ctrl+Z"), keys::kUndoEntries},
    {"KeyboardPlay", N_("Keyboard play"), N_("Tab, arrows, Enter and a focus ring"),
     keys::kKeyboardPlay},
    {"ReaderMirror", N_("Screen reader"), N_("The board read aloud in the browser"),
     keys::kReaderMirror},
}};

// A row is one control: the title, its line and the switch take the tap together, and
// a screen reader names the switch by its title.
void addSwitchRow(ScreenObject& card, const OptionRow& r, float y, const Palette& p) {
  const std::string n(r.name);
  ScreenObject& row = card.addChild(n + "Switch");
  row.rect = {0, y, 410, 78};
  // The row's own picture takes the tap; it is the card's colour until pressed.
  row.addComponent<Image>("optionRow", p.surface);
  auto& toggle = row.addComponent<Toggle>();
  kit::label(row, n + "Title", {-60, 14, 280, 30}, tr(r.title), 19, p.ink, true).halign =
      HAlign::Left;
  kit::label(row, n + "Line", {-60, -16, 280, 26}, tr(r.line), 14, p.inkSoft).halign = HAlign::Left;
  TextLabel& state = kit::label(row, n + "State", {103, 0, 44, 26}, tr("On"), 13, p.inkSoft, true);
  state.halign = HAlign::Right;
  // Off: a soft track with its knob at the left; on: the accent track, knob at the right.
  ScreenObject& track = row.addChild(n + "Track");
  track.rect = {162, 0, 60, 34};
  track.addComponent<Image>(std::string(sprite::kPill), p.inkSoft).raycastTarget = false;
  ScreenObject& knobOff = track.addChild(n + "KnobOff");
  knobOff.rect = {-13, 0, 28, 28};
  knobOff.addComponent<Image>(std::string(sprite::kCircle), p.surface).raycastTarget = false;
  ScreenObject& on = track.addChild(n + "On");
  on.rect = {0, 0, 60, 34};
  on.addComponent<Image>(std::string(sprite::kPill), p.accent).raycastTarget = false;
  ScreenObject& knobOn = on.addChild(n + "KnobOn");
  knobOn.rect = {13, 0, 28, 28};
  knobOn.addComponent<Image>(std::string(sprite::kCircle), p.surface).raycastTarget = false;
  on.setShown(false);
  toggle.checkmark = &on;
  kit::sound(toggle, kit::ButtonSound::Normal);
  row.addComponent<SettingSwitch>(r.key, &state);
}

// The reading face: three choices, each named in its own face; the chosen one is lit.
struct FaceChoice {
  const char* name;
  const char* caption;
  int stored;
  FontFace face;
};
constexpr std::array<FaceChoice, 3> kFaceChoices = {{
    {"Sans", N_("Sans"), progress::kReadingFontSans, FontFace::Sans},
    {"Serif", N_("Serif"), progress::kReadingFontSerif, FontFace::Serif},
    {"Dyslexic", N_("Dyslexia"), progress::kReadingFontDyslexic, FontFace::Dyslexic},
}};

class ReadingFontChoice : public ComponentOf<ReadingFontChoice> {
 public:
  ReadingFontChoice() = default;
  ReadingFontChoice(const Palette* palette, std::array<Button*, 3> buttons)
      : palette_(palette), buttons_(buttons) {}
  void onCreate() override {
    show(progress::readingFace(platform().prefs, platform().log));
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      if (!buttons_[i]) continue;
      const FaceChoice& c = kFaceChoices[i];
      kit::onPress(*buttons_[i], [this, &c] {
        platform().prefs.setInt(keys::kReadingFont, c.stored);
        show(c.face);
      });
    }
  }

 private:
  void show(FontFace chosen) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      if (!buttons_[i] || !palette_) continue;
      kit::colourButton(
          *buttons_[i], *palette_,
          kFaceChoices[i].face == chosen ? ButtonLook::Primary : ButtonLook::Secondary);
    }
  }
  const Palette* palette_ = nullptr;
  std::array<Button*, 3> buttons_{};
};

void addReadingFontRow(ScreenObject& card, float y, const Palette& p) {
  ScreenObject& row = card.addChild("ReadingFontChoice");
  row.rect = {0, y, 410, 78};
  kit::label(row, "ReadingFontTitle", {-60, 20, 280, 30}, tr("Reading font"), 19, p.ink, true)
      .halign = HAlign::Left;
  kit::label(row, "ReadingFontLine", {110, 20, 170, 26}, tr("Quotes and readers"), 14, p.inkSoft)
      .halign = HAlign::Right;
  std::array<Button*, 3> buttons{};
  for (std::size_t i = 0; i < kFaceChoices.size(); ++i) {
    const FaceChoice& c = kFaceChoices[i];
    Button& b = kit::button(row, std::string("ReadingFont") + c.name,
                            {-134.0f + 134.0f * static_cast<float>(i), -16, 126, 38}, tr(c.caption),
                            p, ButtonLook::Secondary, 17);
    b.owner().getComponentInChildren<TextLabel>()->face = c.face;
    buttons[i] = &b;
  }
  row.addComponent<ReadingFontChoice>(&p, buttons);
}

// The language: the system's, or one chosen. A language is named in itself, so a player
// who cannot read the current one still finds theirs.
struct LanguageButton {
  const char* name;
  std::optional<Language> language;
};
constexpr std::array<LanguageButton, 3> kLanguageButtons = {{
    {"LanguageSystem", std::nullopt},
    {"LanguageEnglish", Language::English},
    {"LanguageSpanish", Language::Spanish},
}};

std::string languageCaption(std::optional<Language> language) {
  if (!language) return tr("System");
  switch (*language) {
    case Language::English:
      return "English";
    case Language::Spanish:
      return "Espa\u00f1ol";
  }
  return {};
}

void addLanguageRow(ScreenObject& card, float y, const Palette& p) {
  ScreenObject& row = card.addChild("LanguageChoice");
  row.rect = {0, y, 410, 78};
  kit::label(row, "LanguageTitle", {-60, 20, 280, 30}, tr("Language"), 19, p.ink, true).halign =
      HAlign::Left;
  Prefs* prefs = &card.runtime().platform().prefs;
  const std::optional<Language> chosen = progress::storedLanguageChoice(*prefs);
  for (std::size_t i = 0; i < kLanguageButtons.size(); ++i) {
    const LanguageButton& c = kLanguageButtons[i];
    Button& b = kit::button(row, c.name, {-134.0f + 134.0f * static_cast<float>(i), -16, 126, 38},
                            languageCaption(c.language), p,
                            c.language == chosen ? ButtonLook::Primary : ButtonLook::Secondary, 17);
    // The screen is built again in the new language, with the new choice lit.
    kit::onPress(
        b, [prefs, language = c.language] { progress::chooseLanguageSetting(*prefs, language); });
  }
}

}  // namespace

void buildOptionsScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("Options"), std::string(names::kHub));
  // The screen-reader view exists only where a page mirrors it (the web build).
  const bool mirrored = root.runtime().world().getComponentInChildren<ReaderMirror>() != nullptr;
  std::vector<const OptionRow*> rows;
  for (const OptionRow& r : kRows)
    if (r.key != keys::kReaderMirror || mirrored) rows.push_back(&r);
  // The switches, then the reading face.
  const float height = 32 + 86 * static_cast<float>(rows.size() + 2);
  ScreenObject& card =
      kit::panel(root, "OptionsCard", {0, 310 - height / 2, 430, height}, p, sprite::kCard);
  float y = height / 2 - 16 - 43;
  for (const OptionRow* r : rows) {
    addSwitchRow(card, *r, y, p);
    y -= 86;
  }
  addReadingFontRow(card, y, p);
  addLanguageRow(card, y - 86, p);
  // Sideways and on wide windows: the top bar on the left, the card beside it.
  arrangeUnderTopBar(root, {}, {{"OptionsCard"}});
}

void addOptionsEntry(ScreenObject& root, const Palette& p) {
  Button& b = kit::button(root, std::string(names::kOptionsEntry), {-90, 386, 96, 44},
                          tr("Options"), p, ButtonLook::Secondary, 16);
  Runtime* rt = &root.runtime();
  kit::onPress(b, [rt] { rt->loadScreen(names::kOptions); });
}

}  // namespace lq::screens
