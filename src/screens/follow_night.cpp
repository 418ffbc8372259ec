/*
 * Recolours a built screen when the stored night mode changes. Each update compares the preference
 * with the mode last applied; when they differ, the whole object tree under the owner is walked
 * and inMode finds each colour's counterpart. Before the first update no mode is recorded, so that
 * one recolours whatever the preference says.
 */
#include "screens/follow_night.h"

#include <array>

#include "platform/image.h"
#include "platform/object.h"
#include "platform/particles.h"
#include "platform/runtime.h"
#include "platform/text_label.h"
#include "progress/pref_keys.h"
#include "screens/theme.h"

namespace lq::screens {
namespace {

// The order matters: where roles share a colour, the first one listed gives the replacement.
constexpr std::array<Color Palette::*, 17> kRoles = {
    &Palette::background,  &Palette::surface,     &Palette::surfaceRaised, &Palette::ink,
    &Palette::inkSoft,     &Palette::accent,      &Palette::accentSoft,    &Palette::field,
    &Palette::fieldSelect, &Palette::clue,        &Palette::keyNormal,     &Palette::keyHigh,
    &Palette::keyPressed,  &Palette::keySelected, &Palette::keyDisabled,   &Palette::success,
    &Palette::danger};

bool sameShade(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

void walk(ScreenObject& o, bool dark) {
  for (const auto& c : o.components()) {
    Color* colour = nullptr;
    if (auto* img = dynamic_cast<Image*>(c.get())) colour = &img->color;
    if (auto* text = dynamic_cast<TextLabel*>(c.get())) colour = &text->color;
    if (auto* sparks = dynamic_cast<ParticleEmitter*>(c.get())) colour = &sparks->startColor;
    if (!colour) continue;
    if (auto mapped = inMode(*colour, dark)) *colour = *mapped;
  }
  for (ScreenObject* child : o.children()) walk(*child, dark);
}

}  // namespace

std::optional<Color> inMode(Color c, bool dark) {
  // Roles can share a shade and differ in strength (a key and a disabled key): the exact
  // colour first, then the shade at another strength.
  for (const bool exact : {true, false}) {
    for (Color Palette::*role : kRoles) {
      for (const Palette* from : {&lightPalette(), &darkPalette()}) {
        const Color source = from->*role;
        if (!sameShade(c, source) || source.a <= 0 || (exact && c.a != source.a)) continue;
        Color target = palette(dark).*role;
        // Keeps the strength relative to the role: alpha 0.3 for a role of 0.6 here and 0.8 in the
        // target gives 0.8 * 0.3 / 0.6 = 0.4. Roles with zero alpha were passed over above, so the
        // division holds.
        target.a *= c.a / source.a;
        return target;
      }
    }
  }
  return std::nullopt;
}

void FollowNight::update(float) {
  const bool dark = platform().prefs.getInt(keys::kDarkMode, 0) == 1;
  if (shown_ == dark) return;
  shown_ = dark;
  apply(dark);
}

void FollowNight::apply(bool dark) {
  walk(owner(), dark);
}

}  // namespace lq::screens
