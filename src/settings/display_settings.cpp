/*
 * Puts the player's display choices on the screen: light or dark mode, the letter size, and the
 * text size of a reading page. Mode and letter size start from a stored preference when their
 * component is created, and the press handlers are attached last. The reading page has no stored
 * state: each of its sizes pairs a font size with a content height looked up from the canvas
 * width, and one shared helper applies both.
 */
#include "settings/display_settings.h"

#include <utility>

#include "platform/image.h"
#include "platform/runtime.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"

namespace lq::settings {

void BGtoggle::onCreate() {
  // Only a stored 1 means dark. A missing key reads as 0 and leaves isDark at false.
  darkMode = platform().prefs.getInt(keys::kDarkMode, 0);
  auto* toggle = owner().getComponent<Toggle>();
  if (darkMode == 1) {
    isDark = true;
    // Before we listen: showing the stored mode must not flip it.
    if (toggle) toggle->setIsOn(true);
  }
  if (toggle) toggle->onValueChanged.add(lifetime(), [this](bool) { toggleAp(); });
}

// Works from isDark and ignores the toggle's new value, so isDark has to match the toggle before
// the first change arrives; onCreate sees to that.
void BGtoggle::toggleAp() {
  const bool wasDark = isDark;
  isDark = !isDark;
  Image* panel = Originalpanel ? Originalpanel->getComponent<Image>() : nullptr;
  if (panel) {
    panel->sprite = wasDark ? LightBg : DarkBG;
    panel->color = wasDark ? LightColor : DarkColor;
  }
  // Stored before the board is called, so a board that reads the preference there finds the new
  // mode.
  platform().prefs.setInt(keys::kDarkMode, wasDark ? 0 : 1);
  ScreenObject* root = runtime().screenRoot();
  if (auto* board =
          root ? root->getComponentInChildren<puzzle::instantiateInputField>() : nullptr) {
    board->changeFontColor();
  }
}

namespace {
// Gives the button's image and its label the same colour; a null button or a missing part is
// skipped.
void paint(Button* b, Color c) {
  if (!b) return;
  if (auto* img = b->owner().getComponent<Image>()) img->color = c;
  if (auto* label = b->owner().getComponentInChildren<TextLabel>()) label->color = c;
}
}  // namespace

void showFontButton::onCreate() {
  sizeOfChar = platform().prefs.getInt(keys::kSizeOfChar, 22);
  Button* chosen = buttonFor(sizeOfChar);
  for (Button* b : {smallButton, mediumButton, largeButton})
    paint(b, b == chosen ? active : defaul);
  // After each press (the board has stored the size by then) the mark follows the size.
  for (Button* b : {smallButton, mediumButton, largeButton}) {
    if (b)
      b->onClick.add(lifetime(),
                     [this] { markSize(platform().prefs.getInt(keys::kSizeOfChar, 22)); });
  }
}

// Sizes other than 16 and 22 fall to the large button, so a stored 30 selects it. The result is
// null when that button is not bound.
Button* showFontButton::buttonFor(std::int32_t size) const {
  return size == 16 ? smallButton : size == 22 ? mediumButton : largeButton;
}

void showFontButton::markSize(std::int32_t size) {
  Button* was = buttonFor(sizeOfChar);
  Button* now = buttonFor(size);
  // Remembered even when no colours move, because the next call finds the old button from it.
  sizeOfChar = size;
  if (was == now || !was || !now) return;
  // The two buttons trade colours, so the marks keep whatever mode the screen shows.
  auto* wasImage = was->owner().getComponent<Image>();
  auto* nowImage = now->owner().getComponent<Image>();
  // Going from 22 to 16, the small button takes the medium one's colour and the medium one takes
  // the small one's.
  if (wasImage && nowImage) std::swap(wasImage->color, nowImage->color);
  auto* wasLabel = was->owner().getComponentInChildren<TextLabel>();
  auto* nowLabel = now->owner().getComponentInChildren<TextLabel>();
  if (wasLabel && nowLabel) std::swap(wasLabel->color, nowLabel->color);
}

// Bounds are tried in rising order, and those after the first are exclusive. With the default
// widths, 520 gives 700, 720 gives 1000, and 1080 gives nullopt.
std::optional<float> smallestFontHeight(float w, const contentIsaPlan& p) {
  // The smallest size compares with a fixed 500, not with SmallestPhoneScreen.
  if (w <= 500) return 500.0f;
  if (w < static_cast<float>(p.SmallPhoneScreen)) return 700.0f;
  if (w < static_cast<float>(p.NormalPhoneScreen)) return 850.0f;
  if (w < static_cast<float>(p.LargePhoneScreen)) return 1000.0f;
  return std::nullopt;
}

// Differs from smallestFontHeight only in its first bound: by default a canvas 400 wide gets 700
// here but 500 there.
std::optional<float> smallFontHeight(float w, const contentIsaPlan& p) {
  if (w <= static_cast<float>(p.SmallestPhoneScreen)) return 500.0f;
  if (w < static_cast<float>(p.SmallPhoneScreen)) return 700.0f;
  if (w < static_cast<float>(p.NormalPhoneScreen)) return 850.0f;
  if (w < static_cast<float>(p.LargePhoneScreen)) return 1000.0f;
  return std::nullopt;
}

// One height serves all widths below LargePhoneScreen. The second test adds something only when
// SmallestPhoneScreen is set at or above LargePhoneScreen.
std::optional<float> mediumFontHeight(float w, const contentIsaPlan& p) {
  if (w < static_cast<float>(p.LargePhoneScreen) ||
      w <= static_cast<float>(p.SmallestPhoneScreen)) {
    return p.setHeightSmallest;
  }
  return std::nullopt;
}

namespace {
// The font size changes even when the height is nullopt or there is no content to resize.
void resize(contentIsaPlan& page, float font, std::optional<float> height) {
  if (page.text) page.text->fontSize = font;
  if (height && page.content) {
    // Keep the top edge where it is: the content grows downwards from its anchor.
    Rect& r = page.content->rect;
    // y counts as the middle of the rectangle: with y 0 and height 1000 the top is 500, and a new
    // height of 700 moves y to 150, which leaves the top at 500.
    const float top = r.y + r.height / 2;
    r.height = *height;
    r.y = top - r.height / 2;
  }
}
// Without a canvas the width is 0, which selects the narrowest case.
float width(const contentIsaPlan& page) {
  return page.canvas ? page.canvas->rect.width : 0;
}
}  // namespace

void contentIsaPlan::smallestFont() {
  resize(*this, 24, smallestFontHeight(width(*this), *this));
}
void contentIsaPlan::smallFont() {
  resize(*this, 32, smallFontHeight(width(*this), *this));
}
void contentIsaPlan::mediumFont() {
  resize(*this, 40, mediumFontHeight(width(*this), *this));
}

}  // namespace lq::settings
