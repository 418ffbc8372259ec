#pragma once
#include <functional>
#include <string>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/text_label.h"
#include "screens/theme.h"
#include "settings/button_cue.h"

// Small authoring helpers, so every screen builds its parts one way.
namespace lq::screens::kit {

enum class ButtonLook { Primary, Secondary, Quiet };

// The palette a screen is authored in: dark when the player chose dark mode.
const Palette& paletteFor(const ScreenObject& root);
// The face the player reads quotes in, from the store.
FontFace readingFaceFor(const ScreenObject& root);

ScreenObject& backdrop(ScreenObject& root, const Palette& p);
TextLabel& label(ScreenObject& parent, std::string name, Rect rect, std::string text, float size,
                 Color color, bool bold = false);
ScreenObject& panel(ScreenObject& parent, std::string name, Rect rect, const Palette& p,
                    std::string_view sprite = sprite::kPanel);
using settings::ButtonSound;

// A button with a picture and a centred label child named `<name>Label`. It makes the
// ordinary button sound when tapped; give a back or level button its own with sound().
Button& button(ScreenObject& parent, std::string name, Rect rect, std::string text,
               const Palette& p, ButtonLook look = ButtonLook::Primary, float textSize = 20);
// Sets the sound a tap on this button or toggle makes (the widget's object gets one).
void sound(Selectable& widget, ButtonSound kind);
// Takes the sound away: for controls whose action plays its own cue (hints, clear).
void silence(Selectable& widget);
// A wide card that is one button: a title on the left, a line under it and an arrow on
// the right. Extra labels go under `card.owner()`.
Button& card(ScreenObject& parent, const std::string& name, Rect rect, std::string title,
             std::string line, const Palette& p, float titleSize);

// A full-screen dimmer that also catches taps meant for what lies under it.
ScreenObject& shade(ScreenObject& parent, std::string name);
void colourButton(Button& b, const Palette& p, ButtonLook look);

// The top bar of a screen: a back button named names::kBack that loads `backTo`, a title
// and the sound buttons.
void topBar(ScreenObject& root, const Palette& p, std::string title, std::string backTo);

// The round music or effects switch in this palette, with its own pictures.
void styleSoundButton(ScreenObject& button, const Palette& p);
// The music and effects switches at the top right of a screen.
void soundButtons(ScreenObject& root, const Palette& p);
// The round button that tries the device's vibration, with the click that sounds whatever
// the effects setting says.
Button& vibrationButton(ScreenObject& parent, Rect rect, const Palette& p);

// Binds a press to an action (authored wiring).
void onPress(Button& b, std::function<void()> action);

// Marks the control that Escape (the hardware back key) presses while it is shown: a
// panel's way out. Of several shown, the one drawn last (the topmost panel's) is pressed,
// before the screen's own back button.
class EscapeTarget : public ComponentOf<EscapeTarget> {};
void escapePresses(Button& b);

}  // namespace lq::screens::kit
