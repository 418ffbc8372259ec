/*
 * Builds the two hidden notices and the two buttons of the coin-paid hints and joins them to one
 * boardHints on the board's object. A tap on a button runs getHints or getOpHints, which show a
 * notice when they refuse. A notice adds up its own time on screen and hides itself; a tap hides
 * it through the same close().
 */
#include "puzzle/hint_controls.h"

#include <string>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/reader.h"
#include "platform/text_label.h"
#include "platform/tr.h"
#include "puzzle/puzzle_screen.h"

namespace lq::puzzle {

namespace {

// A notice that closes when tapped, or by itself.
ScreenObject& addNotice(ScreenObject& root, const std::string& name, const std::string& text) {
  ScreenObject& panel = root.addChild(name);
  panel.rect = {0, 120, 320, 120};
  panel.addComponent<Image>("panel");
  ScreenObject& line = panel.addChild(name + "Text");
  line.addComponent<TextLabel>(text, 18);
  line.addComponent<ReaderText>(true);
  ClosesByItself* closer = &panel.addComponent<ClosesByItself>();
  // The closer sits on the same panel as the button, so the plain pointer does not outlive its
  // target.
  panel.addComponent<Button>().onClick.add([closer] { closer->close(); });
  panel.setShown(false);
  return panel;
}

}  // namespace

// Updates run only while the notice is shown, so the time counts its time on screen.
void ClosesByItself::update(float dt) {
  shownFor_ += dt;
  if (shownFor_ >= seconds) close();
}

void ClosesByItself::close() {
  // Zeroed so the next showing gets its full time: tapped away after 1 s, a notice of 2.5 s would
  // otherwise close 1.5 s into its next showing.
  shownFor_ = 0;
  owner().setShown(false);
}

boardHints& addHintControls(ScreenObject& root, float transitionTime) {
  ScreenObject* boardObject = root.find(names::kBoard);
  ScreenObject& holder = boardObject ? *boardObject : root.addChild(names::kBoard);
  auto& hints = holder.addComponent<boardHints>();
  hints.transitionTime = transitionTime;
  hints.notEnoughCoins = &addNotice(root, names::kNotEnoughCoins, tr("Not enough coins"));
  hints.revealHintAdvice =
      &addNotice(root, names::kRevealHintAdvice, tr("Fill in some letters first, then check them"));
  boardHints* h = &hints;
  // The buttons hang on root while h points to a component of the board's object, so each handler
  // is bound to the hints' lifetime. The 30 and 60 in the labels are plain text and must be
  // changed together with the cost constants.
  addTextButton(root, names::kLetterHint, {-195, -180, 70, 36}, "hint 30", 16)
      .onClick.add(hints.lifetime(), [h] { h->getHints(); });
  addTextButton(root, names::kRevealHint, {195, -180, 70, 36}, "check 60", 16)
      .onClick.add(hints.lifetime(), [h] { h->getOpHints(); });
  return hints;
}

}  // namespace lq::puzzle
