/*
 * Builds two screens: a small verse board solved with the shared keyboard, and a menu of cards
 * that leads to it and to the word mode. On the board screen the keyboard and the hidden success
 * card are made first, because the board takes pointers to both when it is laid. Continue and the
 * top bar both name the menu screen, and the menu's top bar names the hub.
 */
#include <tuple>

#include "platform/reader.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "puzzle/hand_board.h"
#include "puzzle/puzzle_screen.h"
#include "screens/columns_window.h"
#include "screens/game_keys.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"

namespace lq::screens {

using kit::ButtonLook;

void buildHandBoardScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("By hand"), std::string(names::kModes));
  kit::label(root, "HandLine", {0, 330, 420, 30}, tr("Tap a space, then its letter"), 17,
             p.inkSoft);

  puzzle::keyboardHandler& keyboard = addGameKeyboard(root, p);

  // The success card lies over the board until the last letter is right.
  ScreenObject& done = kit::shade(root, "HandDone");
  done.setShown(false);

  ScreenObject& card = kit::panel(root, "HandCard", {0, 150, 440, 250}, p, sprite::kCard);
  ScreenObject& rows = card.addChild("HandRows");
  rows.rect = {0, 20, 420, 160};
  puzzle::HandBoardLook look;
  look.ink = p.ink;
  look.fieldSprite = std::string(sprite::kField);
  // Without the brackets the two rows read PRAY WITHOUT CEASING., the quote the success card shows
  // whole, so a change of verse must also reach HandDoneQuote and HandSource.
  const puzzle::HandLayout layout = puzzle::parseHandLayout({"PR[A]Y W[I]THOUT", "CE[A]S[I]NG."});
  puzzle::layHandBoard(rows, layout, &done, &keyboard, look);
  // Runs after the board is laid, since the rows have no children before that. Only direct
  // children with an image are tinted.
  for (ScreenObject* o : rows.children()) {
    if (auto* img = o->getComponent<Image>()) img->color = p.field;
  }
  kit::label(card, "HandSource", {0, -92, 400, 30}, tr("1 Thessalonians 5:17"), 17, p.inkSoft);

  ScreenObject& doneCard = kit::panel(done, "HandDoneCard", {0, 150, 400, 240}, p);
  kit::label(doneCard, "HandDoneTitle", {0, 60, 360, 44}, tr("Restored"), 30, p.ink, true);
  kit::label(doneCard, "HandDoneQuote", {0, 10, 360, 40}, tr("Pray without ceasing."), 20, p.ink);
  done.addComponent<ReaderDialog>("HandDoneTitle", "HandDoneQuote");
  Button& back = kit::button(doneCard, std::string(names::kReturn), {0, -70, 220, 54},
                             tr("Continue"), p, ButtonLook::Primary, 20);
  kit::sound(back, kit::ButtonSound::Back);
  Runtime* rt = &root.runtime();
  kit::onPress(back, [rt] { rt->loadScreen(names::kModes); });
  // Sideways and on wide windows: the board under the top bar, the keys beside it; the
  // success card over the whole window.
  ArrangeInColumns& arrange =
      arrangeUnderTopBar(root, {{"HandLine", "HandCard"}}, {{puzzle::names::kKeyboard}});
  // Added before apply, so that the first arrangement already covers the success card.
  arrange.overlays.push_back({&done, 240});
  arrange.apply(root.runtime().screenSize());
  // The shade was created before HandCard, so it has to move in front of its siblings to cover the
  // board.
  done.bringToFront();
}

void buildModesScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("More to play"), std::string(names::kHub));
  kit::label(root, "Line", {0, 330, 420, 30}, tr("Other ways to meet a quote"), 17, p.inkSoft);
  Runtime* rt = &root.runtime();
  float y = 220;
  // Both entries must deduce the same tuple type to share one braced list. The names are used
  // again in the arrangement after the loop.
  for (const auto& [name, title, line, target] :
       {std::tuple{"WordModeButton", N_("Word by word"), N_("One word at a time, no coins"),
                   names::kWordMode},
        std::tuple{"HandBoardButton", N_("By hand"), N_("A verse on a hand-laid board"),
                   names::kHandBoard}}) {
    Button& b = kit::card(root, name, {0, y, 400, 110}, tr(title), tr(line), p, 28);
    kit::sound(b, kit::ButtonSound::Normal);
    // Copies the target, because the list of entries is gone by the time the card is pressed.
    kit::onPress(b, [rt, to = target] { rt->loadScreen(to); });
    // Cards are 110 high, so a step of 140 puts them at 220 and 80 with a gap of 30.
    y -= 140;
  }
  // Sideways and on wide windows: the first way under the line, the other beside them.
  arrangeUnderTopBar(root, {{"Line", "WordModeButton"}}, {{"HandBoardButton"}});
}

}  // namespace lq::screens
