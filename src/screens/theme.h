#pragma once
#include <functional>
#include <string_view>

#include "platform/style.h"

namespace lq::screens {

// The colours of one mode. Screens take their authored colours from here, so light and
// dark stay one consistent pair.
struct Palette {
  Color background;
  Color surface;        // cards and panels
  Color surfaceRaised;  // buttons on a panel
  Color ink;            // main text
  Color inkSoft;        // secondary text
  Color accent;         // the one warm colour: next level, active choice
  Color accentSoft;
  Color field;        // hidden-letter field background
  Color fieldSelect;  // linked fields while one has focus
  Color clue;         // clue letters under the board
  Color keyNormal, keyHigh, keyPressed, keySelected, keyDisabled;
  Color success;
  Color danger;
};

const Palette& lightPalette();
const Palette& darkPalette();
const Palette& palette(bool dark);

// Picture names the theme draws (anything else falls back to a plain tinted shape).
namespace sprite {
inline constexpr std::string_view kField = "field";
inline constexpr std::string_view kFieldSelect = "fieldSelect";
// The one linked field that has the typing focus: framed as well as marked.
inline constexpr std::string_view kFieldFocus = "fieldFocus";
inline constexpr std::string_view kFieldLocked = "fieldLocked";
// A field of the letter in focus, in the mode's own highlight colour (the tint only fades it).
inline constexpr std::string_view kFieldMarked = "fieldMarked";
inline constexpr std::string_view kKey = "key";
inline constexpr std::string_view kButton = "button";
inline constexpr std::string_view kPill = "pill";
// A pill switched on: the tint inside an accent edge, so "on" is not told by hue alone.
inline constexpr std::string_view kPillOn = "pillOn";
inline constexpr std::string_view kPanel = "panel";
inline constexpr std::string_view kCard = "card";
inline constexpr std::string_view kCircle = "circle";
// Page dots: the page shown is a filled dot, the others open rings, both in the tint.
inline constexpr std::string_view kDotOn = "dotOn";
inline constexpr std::string_view kDotOff = "dotOff";
inline constexpr std::string_view kRing = "ring";
inline constexpr std::string_view kLock = "lock";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kBulb = "bulb";
inline constexpr std::string_view kLevelNext = "levelNext";
inline constexpr std::string_view kLevelDone = "levelDone";
inline constexpr std::string_view kLevelClosed = "levelClosed";
inline constexpr std::string_view kBackdrop = "backdrop";
inline constexpr std::string_view kBackdropDark = "backdropDark";
inline constexpr std::string_view kShade = "shade";
inline constexpr std::string_view kSoundOn = "soundOn";
inline constexpr std::string_view kSoundOff = "soundOff";
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kOutline = "outline";
inline constexpr std::string_view kFxOn = "fxOn";
inline constexpr std::string_view kFxOff = "fxOff";
inline constexpr std::string_view kVibrate = "vibrate";
// A chapter's circle on the path screens: the tint is the chapter's colour, or dark grey
// while it is locked.
inline constexpr std::string_view kChapterCircle = "chapterCircle";
// The chapter wheel's segment buttons: locked, open (in progress) and completed.
inline constexpr std::string_view kWheelLocked = "wheelLocked";
inline constexpr std::string_view kWheelOpen = "wheelOpen";
inline constexpr std::string_view kWheelDone = "wheelDone";
}  // namespace sprite

// The game's look: calm paper colours by day, deep ink by night, soft round shapes.
class Theme : public Style {
 public:
  void paintSprite(const SpritePaint& p, DrawList& out) const override;
  std::optional<Tween> tween(std::string_view trigger) const override;
  Color clearColor() const override;
  // Asked each time a colour depends on the mode (the app reads the stored setting).
  void setDarkSource(std::function<bool()> dark) { dark_ = std::move(dark); }
  bool isDark() const { return dark_ && dark_(); }

 private:
  std::function<bool()> dark_;
};

}  // namespace lq::screens
