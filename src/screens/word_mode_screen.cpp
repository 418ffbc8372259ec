/*
 * Builds the screen where a quote is solved one word at a time. It makes a quote card, one large
 * field, the game keyboard and a hidden end card, then wires them to a board component through raw
 * pointers. When the board reports that it has finished, the end card replaces the keys and the
 * hint. "Another quote" leaves a quote in a slot shared through the runtime and loads this same
 * screen again; the new build takes the quote from the slot and empties it.
 */
#include <string>

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/random.h"
#include "platform/reader.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "puzzle/keyboard_stop.h"
#include "puzzle/puzzle_screen.h"
#include "puzzle/word_mode.h"
#include "screens/columns_window.h"
#include "screens/game_keys.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

// The quote the next word-by-word screen plays instead of the built-in one; taken once.
struct NextWordQuote {
  // Empty means that no quote is waiting, and the screen then keeps its built-in one.
  std::string quote;
  // Filled from the level's author; it becomes the source string of the next screen.
  std::string source;
};

// A random quote of the loaded chapters, or nothing when there are none.
const content::Level* randomLevel(const content::Content& content, Random& random) {
  const int total = static_cast<int>(content.levelCount());
  if (total <= 0) return nullptr;
  // The pick counts through all chapters as if their levels stood in one row. With chapters of 3
  // and 5 levels, a pick of 4 is not below 3, becomes 4 - 3 = 1, and lands on the second level of
  // the second chapter.
  int pick = random.range(0, total);
  for (const content::Chapter& c : content.chapters) {
    if (pick < static_cast<int>(c.levels.size())) return &c.levels[static_cast<std::size_t>(pick)];
    pick -= static_cast<int>(c.levels.size());
  }
  // Reached when the pick is not below the sum of the chapter sizes; callers must handle null here
  // as they do for empty content.
  return nullptr;
}

}  // namespace

// The "Another quote" handler keeps a pointer to `content`, so the content must outlive the
// screen.
void buildWordModeScreen(ScreenObject& root, const content::Content& content) {
  const Palette& p = kit::paletteFor(root);
  Runtime* rt = &root.runtime();
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("Word by word"), std::string(names::kModes));

  // The small quote on a card; the words still to solve are left out.
  kit::panel(root, "QuoteCard", {0, 192, 450, 336}, p, sprite::kCard);
  ScreenObject& small = root.addChild(std::string(names::kWordQuote));
  ScreenObject& smallTemplate = small.addChild("SmallField");
  smallTemplate.rect = {-192.5f, 0, 32, 36};
  auto& smallField = smallTemplate.addComponent<TextField>();
  smallField.bold = true;
  smallField.setEditable(false);

  ScreenObject& large = root.addChild(std::string(names::kWordLarge));
  ScreenObject& largeTemplate = large.addChild("LargeField");
  largeTemplate.rect = {0, -62, 44, 60};
  largeTemplate.addComponent<Image>(std::string(sprite::kField), p.field);
  largeTemplate.addComponent<puzzle::keyboardStop>();
  // The highlight needs the board, which does not exist yet; its `board` pointer is set further
  // down, once the board has been added.
  auto& highlight = largeTemplate.addComponent<puzzle::onSelectLevel2>();
  highlight.Selectimage = std::string(sprite::kFieldMarked);
  highlight.defaultimage = std::string(sprite::kField);
  largeTemplate.addComponent<AudioSource>();
  largeTemplate.addComponent<Animator>();
  largeTemplate.setShown(false);

  // The keys of the book "Another quote" draws from (a Spanish one has Ñ).
  const Language language =
      content.chapters.empty() ? Language::English : content.chapters.front().language;
  // Made before the board, which stores the keyboard's address.
  puzzle::keyboardHandler& keyboard = addGameKeyboard(root, p, language);

  ScreenObject& boardObject = root.addChild("WordBoard");
  auto& board = boardObject.addComponent<puzzle::instantiateInputLevel2>();
  board.inputField = &smallTemplate;
  board.original = &largeTemplate;
  board.parent = &large;
  board.smallParent = &small;
  board.smallArea = {0, 196, 424, 316};
  board.image = std::string(sprite::kField);
  board.keyboard = &keyboard;
  board.smallTextColor = p.ink;
  board.gapSprite = std::string(sprite::kPill);
  board.gapColor = p.inkSoft.scaled(0.6f);
  // The gap being solved and the text being typed share the accent colour, while the other gaps
  // stay in the softer ink.
  board.currentGapColor = p.accent;
  board.activeTextColor = p.accent;
  board.fixedTextColor = p.ink;
  highlight.board = &board;
  board.source = &kit::label(root, "WordSource", {0, 4, 420, 26}, "", 17, p.inkSoft);

  Button& hint =
      kit::button(root, "WordHint", {0, -150, 150, 42}, tr("Hint"), p, ButtonLook::Secondary, 17);
  // The handler runs long after this function has returned, so it captures a copied pointer and
  // not a reference to a local.
  puzzle::instantiateInputLevel2* b = &board;
  kit::sound(hint, kit::ButtonSound::Normal);
  kit::onPress(hint, [b] { b->getHints(); });

  // After the last word: the whole quote stands above, and the ways on.
  ScreenObject& done = kit::panel(root, std::string(names::kWordDone), {0, -250, 440, 300}, p);
  // Stays hidden until the board's onFinished handler shows it.
  done.setShown(false);
  kit::label(done, "WordDoneTitle", {0, 100, 400, 44}, tr("Complete"), 30, p.ink, true);
  kit::label(done, "WordDoneLine", {0, 56, 400, 30}, tr("Every word is back in its place"), 17,
             p.inkSoft);
  done.addComponent<ReaderDialog>("WordDoneTitle", "WordDoneLine");
  Button& another = kit::button(done, std::string(names::kWordAnother), {0, -20, 260, 56},
                                tr("Another quote"), p, ButtonLook::Primary, 20);
  const content::Content* c = &content;
  kit::sound(another, kit::ButtonSound::Normal);
  // With no level to offer, the slot is left as it is and the reload falls back to the built-in
  // quote. The slot has to be filled before loadScreen, because the next build reads it.
  kit::onPress(another, [rt, c] {
    if (const content::Level* level = randomLevel(*c, rt->platform().random)) {
      rt->shared<NextWordQuote>() = {level->quote, level->author};
    }
    rt->loadScreen(names::kWordMode);
  });
  Button& back = kit::button(done, std::string(names::kReturn), {0, -96, 260, 50}, tr("Back"), p,
                             ButtonLook::Secondary, 18);
  kit::sound(back, kit::ButtonSound::Back);
  kit::onPress(back, [rt] { rt->loadScreen(names::kModes); });
  ScreenObject* doneObject = &done;
  puzzle::instantiateInputLevel2* boardRef = &board;
  // Nothing is left to type: the keys and the hint make way for the end card.
  ScreenObject* keysObject = &keyboard.owner();
  ScreenObject* hintObject = &hint.owner();
  board.onFinished.add(board.lifetime(), [doneObject, boardRef, keysObject, hintObject] {
    doneObject->setShown(true);
    doneObject->bringToFront();
    keysObject->setShown(false);
    hintObject->setShown(false);
    // Read from the board when the event fires, not captured beforehand, so it hides whatever
    // field the board points to by then; null is passed over.
    if (boardRef->original) boardRef->original->setShown(false);
  });

  auto& mode = root.addChild("WordContent").addComponent<puzzle::ContentLevel2>();
  mode.instantiateInput = &board;
  // The default source, replaced below when a quote is waiting.
  mode.sourceString = tr(puzzle::kBuiltInWordSource);
  // This must stay a reference: clearing a copy would leave the shared slot full.
  NextWordQuote& next = rt->shared<NextWordQuote>();
  if (!next.quote.empty()) {
    mode.setQuote(next.quote);
    mode.sourceString = next.source;
    // Without this, opening the screen from the menu later would play the same quote again.
    next = {};
  }
  // Sideways and on wide windows: the quote's card under the top bar, the word, the keys
  // and the end card beside it.
  arrangeUnderTopBar(
      root, {{"QuoteCard", names::kWordQuote, "WordSource"}},
      {{names::kWordLarge, "WordHint"}, {puzzle::names::kKeyboard, names::kWordDone}});
}

}  // namespace lq::screens
