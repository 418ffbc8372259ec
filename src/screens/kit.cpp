/*
 * Makes the controls that screens are put together from: each helper adds a child object, sets its
 * rectangle, attaches components and returns a reference for further changes. The larger helpers
 * build on the smaller ones, as card() restyles what button() made and topBar() combines a button,
 * a label and the sound switches. Parts are found again by component type or by a name derived
 * from the control's own, so those names matter.
 */
#include "screens/kit.h"

#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"
#include "progress/reading_font.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "settings/audio_objects.h"
#include "settings/fx.h"
#include "settings/vibrate_test.h"

namespace lq::screens::kit {

const Palette& paletteFor(const ScreenObject& root) {
  // A missing setting reads as 0, and only a stored 1 selects the dark palette.
  return palette(root.runtime().platform().prefs.getInt(keys::kDarkMode, 0) == 1);
}

FontFace readingFaceFor(const ScreenObject& root) {
  Platform& platform = root.runtime().platform();
  return progress::readingFace(platform.prefs, platform.log);
}

ScreenObject& backdrop(ScreenObject& root, const Palette& p) {
  ScreenObject& o = root.addChild("Background");
  o.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  auto& img = o.addComponent<Image>(std::string(sprite::kBackdrop), p.background);
  // The backdrop covers the whole canvas but must not take taps itself.
  img.raycastTarget = false;
  return o;
}

TextLabel& label(ScreenObject& parent, std::string name, Rect rect, std::string text, float size,
                 Color color, bool bold) {
  ScreenObject& o = parent.addChild(std::move(name));
  o.rect = rect;
  auto& l = o.addComponent<TextLabel>(std::move(text), size);
  l.color = color;
  l.bold = bold;
  return l;
}

ScreenObject& panel(ScreenObject& parent, std::string name, Rect rect, const Palette& p,
                    std::string_view spriteName) {
  ScreenObject& o = parent.addChild(std::move(name));
  o.rect = rect;
  o.addComponent<Image>(std::string(spriteName), p.surface);
  return o;
}

// Can be called again on a finished button to change its look, which is how the reading font
// choice lights the chosen face. Quiet keeps the surface colour with zero alpha, so its picture is
// invisible. The state colours are the same for all three looks.
void colourButton(Button& b, const Palette& p, ButtonLook look) {
  Image* img = b.owner().getComponent<Image>();
  if (img) {
    img->color = look == ButtonLook::Primary     ? p.accent
                 : look == ButtonLook::Secondary ? p.surfaceRaised
                                                 : Color{p.surface.r, p.surface.g, p.surface.b, 0};
  }
  b.colors.normal = kWhite;
  b.colors.highlighted = {0.97f, 0.97f, 0.97f, 1};
  b.colors.pressed = {0.82f, 0.82f, 0.82f, 1};
  b.colors.selected = {0.97f, 0.97f, 0.97f, 1};
  // Faint enough that the faded ink of its label still reads on it.
  b.colors.disabled = {1, 1, 1, 0.28f};
  b.colors.fadeDuration = 0.08f;
  if (auto* text = b.owner().getComponentInChildren<TextLabel>()) {
    text->color = look == ButtonLook::Primary ? p.surface : p.ink;
  }
}

Button& button(ScreenObject& parent, std::string name, Rect rect, std::string text,
               const Palette& p, ButtonLook look, float textSize) {
  // The name is copied here, not moved, because the label's name is built from it below.
  ScreenObject& o = parent.addChild(name);
  o.rect = rect;
  o.addComponent<Image>(std::string(sprite::kButton));
  auto& b = o.addComponent<Button>();
  TextLabel& caption = label(o, name + "Label", {0, 0, rect.width - 8, rect.height},
                             std::move(text), textSize, p.ink, true);
  // Must come after the picture and the label are added, since it looks both up on the button's
  // object. For Primary it replaces the ink colour just given to the label.
  colourButton(b, p, look);
  // A button that cannot be pressed now says so with a faded label as well.
  auto& fade = o.addComponent<FadeWhenDisabled>();
  fade.control = &b;
  fade.label = &caption;
  o.addComponent<settings::ButtonCue>(ButtonSound::Normal);
  return b;
}

void sound(Selectable& widget, ButtonSound kind) {
  ScreenObject& o = widget.owner();
  // An existing cue is changed in place, so a control made by button() does not end up with two.
  // Toggles and buttons built by hand have none yet and get one here.
  if (auto* cue = o.getComponent<settings::ButtonCue>()) {
    cue->sound = kind;
  } else {
    o.addComponent<settings::ButtonCue>(kind);
  }
}

void silence(Selectable& widget) {
  // The cue is switched off but stays attached, and a later sound() changes its kind without
  // switching it on again.
  if (auto* cue = widget.owner().getComponent<settings::ButtonCue>()) cue->setEnabled(false);
}

Button& card(ScreenObject& parent, const std::string& name, Rect rect, std::string title,
             std::string line, const Palette& p, float titleSize) {
  Button& b = button(parent, name, rect, std::move(title), p, ButtonLook::Secondary, titleSize);
  ScreenObject& o = b.owner();
  o.getComponent<Image>()->sprite = std::string(sprite::kCard);
  // Replaces the raised colour that the Secondary look has just set, so this has to follow
  // button().
  o.getComponent<Image>()->color = p.surface;
  const float textWidth = rect.width - 60;
  const float textX = -20;
  // The shift of -20 makes room for the arrow. In a card 430 wide the text is 370 wide and covers
  // -205 to 165, while the arrow covers 172 to 202.
  o.find(name + "Label")->rect = {textX, rect.height * 0.2f, textWidth, titleSize + 12};
  o.find<TextLabel>(name + "Label")->halign = HAlign::Left;
  label(o, name + "Line", {textX, -8, textWidth, 24}, std::move(line), 16, p.inkSoft).halign =
      HAlign::Left;
  label(o, name + "Arrow", {rect.width / 2 - 28, 0, 30, 40}, ">", 26, p.accent, true);
  return b;
}

ScreenObject& shade(ScreenObject& parent, std::string name) {
  ScreenObject& o = parent.addChild(std::move(name));
  o.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  // Unlike in backdrop(), raycastTarget is not turned off, because the shade has to catch taps.
  o.addComponent<Image>(std::string(sprite::kShade));
  return o;
}

void onPress(Button& b, std::function<void()> action) {
  b.onClick.add(std::move(action));
}

void escapePresses(Button& b) {
  // The check keeps a repeated call from adding a second marker.
  if (!b.owner().getComponent<EscapeTarget>()) b.owner().addComponent<EscapeTarget>();
}

void topBar(ScreenObject& root, const Palette& p, std::string title, std::string backTo) {
  // An empty target means a bar without a back button.
  if (!backTo.empty()) {
    Button& back = button(root, std::string(names::kBack), {-186, 386, 88, 44}, tr("Back"), p,
                          ButtonLook::Secondary, 18);
    sound(back, ButtonSound::Back);
    Runtime* rt = &root.runtime();
    // The target is captured by value, since the parameter is gone by the time the button is
    // pressed.
    onPress(back, [rt, backTo] { rt->loadScreen(backTo); });
  }
  // The title covers -120 to 120, between the back button's edge at -142 and the music switch's at
  // 126, and stays on one line.
  label(root, "Title", {0, 386, 240, 50}, std::move(title), 23, p.ink, true).wrap = false;
  soundButtons(root, p);
}

void styleSoundButton(ScreenObject& button, const Palette& p) {
  if (auto* img = button.getComponent<Image>()) img->color = p.surfaceRaised;
  // Only a switch that carries an fxButton gets these pictures; the music switch passes through
  // here too and takes just the colours.
  if (auto* fx = button.getComponent<settings::fxButton>()) {
    fx->SpriteOn = std::string(sprite::kFxOn);
    fx->SpriteOff = std::string(sprite::kFxOff);
  }
  if (auto* b = button.getComponent<Button>()) {
    b->colors.pressed = {0.85f, 0.85f, 0.85f, 1};
    b->colors.fadeDuration = 0.08f;
  }
}

void soundButtons(ScreenObject& root, const Palette& p) {
  settings::addMusicPlayer(root, "music");
  settings::addEffectsPlayer(root);
  settings::musicButton& music = settings::addMusicButton(root, {148, 386, 44, 44});
  styleSoundButton(music.owner(), p);
  sound(*music.soundButton, ButtonSound::Normal);
  // The effects switch is heard by itself when it turns effects on.
  styleSoundButton(settings::addEffectsButton(root, {200, 386, 44, 44}).owner(), p);
}

Button& vibrationButton(ScreenObject& parent, Rect rect, const Palette& p) {
  settings::addClickPlayer(parent);
  ScreenObject& o = parent.addChild("VibrateButton");
  o.rect = rect;
  o.addComponent<Image>(std::string(sprite::kVibrate), p.surfaceRaised);
  auto& b = o.addComponent<Button>();
  b.colors.pressed = {0.85f, 0.85f, 0.85f, 1};
  b.colors.fadeDuration = 0.08f;
  // The tester is given a pointer to the button, so the button is added first.
  o.addComponent<settings::vibrateTest>().button = &b;
  sound(b, ButtonSound::Click);
  return b;
}

}  // namespace lq::screens::kit
