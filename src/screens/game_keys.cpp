#include "screens/game_keys.h"

#include "menus/key_press_anim.h"
#include "platform/animator.h"
#include "platform/image.h"
#include "platform/text_label.h"
#include "platform/tr.h"
#include "puzzle/letters.h"
#include "puzzle/puzzle_screen.h"
#include "screens/kit.h"
#include "screens/screen_parts.h"
#include "screens/tap_areas.h"

namespace lq::screens {

ColorBlock keyColours(const Palette& p) {
  return {p.keyNormal, p.keyHigh, p.keyPressed, p.keySelected, p.keyDisabled, 1, 0.08f};
}

namespace {
// Every key plays its row's press animation.
void animatePresses(ScreenObject& key) {
  if (!key.getComponent<Animator>()) key.addComponent<Animator>();
  key.addComponent<menus::onSelectAnim>();
}
}  // namespace

void styleGameKeys(ScreenObject& root, const Palette& p) {
  namespace pn = puzzle::names;
  for (char32_t c : puzzle::allKeyLetters()) {
    ScreenObject* key = root.find(pn::keyName(c));
    if (!key) continue;
    animatePresses(*key);
    // Key letters are white on the keys' own colour, as the keyboard restores them.
    if (auto* label = key->getComponentInChildren<TextLabel>()) {
      label->color = kWhite;
      label->fontSize = 22;
      label->bold = true;
      auto& fade = key->addComponent<FadeWhenDisabled>();
      fade.control = key->getComponent<Button>();
      fade.label = label;
    }
  }
  ScreenObject* del = root.find(pn::kBackspace);
  if (!del) return;
  animatePresses(*del);
  kit::colourButton(*del->getComponent<Button>(), p, kit::ButtonLook::Secondary);
  kit::sound(*del->getComponent<Button>(), kit::ButtonSound::Normal);
  if (auto* img = del->getComponent<Image>()) {
    img->sprite = std::string(sprite::kKey);
    img->color = kWhite;
  }
  if (auto* label = del->getComponentInChildren<TextLabel>()) {
    label->owner().rect = {0, 0, del->rect.width, del->rect.height};
    label->text = tr("Del");
    label->fontSize = 18;
    // A key's word is a mark on a narrow key: it may shrink further than a line of text.
    label->smallestShare = 0.5f;
    label->bold = true;
    label->color = kWhite;
  }
}

puzzle::keyboardHandler& addGameKeyboard(ScreenObject& root, const Palette& p, Language language) {
  puzzle::PuzzleScreenLook look;
  look.language = language;
  look.lightKeys = keyColours(lightPalette());
  look.darkKeys = keyColours(darkPalette());
  puzzle::keyboardHandler& kb = puzzle::addKeyboard(root, look);
  styleGameKeys(root, p);
  // The keys, and whatever else there is to tap, reach into the gaps round them.
  root.addComponent<SpreadTaps>().groups = {&root};
  return kb;
}

}  // namespace lq::screens
