/*
 * Plays two puzzle modes from start to finish through taps and key events, so that the links
 * between screens, the boards and the finished state are tested together. Each test goes from the
 * hub through the modes screen to its board, completes it and returns to the modes screen. The
 * hand board is filled by tapped keys; the word board is solved once by hints and once by the
 * hardware keyboard.
 */
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "puzzle/field_name.h"
#include "puzzle/hand_tools.h"
#include "puzzle/word_mode.h"
#include "screens/game_screens_fixture.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

namespace pn = puzzle::names;

using PlayModesTest = GameScreensTest;

TEST_F(PlayModesTest, TheHandBoardIsPlayedFromTheHubAndLeadsBack) {
  start(names::kHub);
  ASSERT_TRUE(tapNamed("ModesButton"));
  waitForScreen(names::kModes);
  ASSERT_TRUE(tapNamed("HandBoardButton"));
  waitForScreen(names::kHandBoard);
  auto* check = game->find("HandRows")->getComponent<puzzle::comparison>();
  ASSERT_NE(check, nullptr);
  // One tap and one key for each letter: its linked place fills too.
  for (TextField* f : check->theInputs) {
    // Read afresh on each pass, because a letter typed for an earlier field may have filled this
    // one through its link.
    if (!f->text().empty()) continue;
    ASSERT_TRUE(game->tap(f->owner())) << f->owner().name();
    const char32_t letter = puzzle::correctCharacter(f->owner().name());
    ASSERT_TRUE(tapNamed(pn::keyName(static_cast<char>(letter))));
  }
  game->step();
  ASSERT_TRUE(game->get("HandDone").shownInHierarchy());
  ASSERT_TRUE(tapNamed(names::kReturn));
  waitForScreen(names::kModes);
}

TEST_F(PlayModesTest, WordByWordFromTheHubThenAnotherQuoteOfTheChapters) {
  start(names::kHub);
  ASSERT_TRUE(tapNamed("ModesButton"));
  waitForScreen(names::kModes);
  ASSERT_TRUE(tapNamed("WordModeButton"));
  waitForScreen(names::kWordMode);
  auto* board = game->find<puzzle::instantiateInputLevel2>("WordBoard");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->quote, "IN HIM, HOPE IS NEVER DEAD. IN HIM, LOVE IS NEVER LOST.");
  // The built-in quote has its author line, drawn under the quote.
  const auto authorDrawn = [&] {
    const std::string author = game->find<TextLabel>("WordSource")->text;
    // Without this, an empty author would match any drawn text that is empty too.
    if (author.empty()) return false;
    for (const DrawItem& item : game->drawList().items)
      if (const auto* t = std::get_if<TextDraw>(&item); t && t->plain() == author) return true;
    return false;
  };
  EXPECT_EQ(game->find<TextLabel>("WordSource")->text, puzzle::kBuiltInWordSource);
  EXPECT_TRUE(authorDrawn());
  EXPECT_FALSE(game->get(names::kWordDone).shownInHierarchy());
  // The cap ends the loop if hints stop making progress; the assertion after it then fails instead
  // of the test hanging.
  for (int hints = 0; hints < 100 && !board->finished(); ++hints) ASSERT_TRUE(tapNamed("WordHint"));
  ASSERT_TRUE(board->finished());
  game->step();
  ASSERT_TRUE(game->get(names::kWordDone).shownInHierarchy());

  ASSERT_TRUE(tapNamed(names::kWordAnother));
  game->step(2);
  // Looked up again, since the pointer from before the tap may not outlive the change of quote.
  board = game->find<puzzle::instantiateInputLevel2>("WordBoard");
  ASSERT_NE(board, nullptr);
  EXPECT_NE(board->quote, "IN HIM, HOPE IS NEVER DEAD. IN HIM, LOVE IS NEVER LOST.");
  EXPECT_NE(game->find<TextLabel>("WordSource")->text, puzzle::kBuiltInWordSource);
  EXPECT_TRUE(authorDrawn());
  // Typed by the hardware keyboard, a letter at a time, into the field with focus.
  for (int typed = 0; typed < 400 && !board->finished(); ++typed) {
    // Nothing is tapped here, so the board itself must give a field focus and move it on after
    // each letter.
    TextField* f = rt().focus().selected();
    ASSERT_NE(f, nullptr);
    game->key({KeyEvent::Key::Letter, puzzle::correctCharacter(f->owner().name())});
    game->step();
  }
  ASSERT_TRUE(board->finished());
  game->step();
  ASSERT_TRUE(tapNamed(names::kReturn));
  waitForScreen(names::kModes);
}

}  // namespace
}  // namespace lq::screens
