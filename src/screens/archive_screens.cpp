/*
 * Builds the two archive screens: a shelf of chapter books grouped by path, and a reader that goes
 * through one chapter's quotes. On the shelf, the archiveBooks component is given each button with
 * its count label, and a BookLook on the button follows whether it can be pressed. Pressing a book
 * loads the screen that names::archiveScreen gives for its key. In the reader, journeyArchive gets
 * the quotes and the labels and buttons of one card, and copying and sharing work from those same
 * labels. Both builders finish by sorting parts into columns by name.
 */
#include <array>
#include <vector>

#include "collections/archive_books.h"
#include "collections/copy_text.h"
#include "collections/journey_archive.h"
#include "platform/reader.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/chapters.h"
#include "screens/collection_quotes.h"
#include "screens/columns_window.h"
#include "screens/emblems.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens_builders.h"
#include "screens/share_button.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

// Makes a message pill that starts hidden and returns it, so the caller can hand it to the
// component that shows it. The name is also what the column arrangement looks for, and the text is
// expected marked but not yet translated.
ScreenObject& notice(ScreenObject& root, const Palette& p, const char* name, const char* text) {
  ScreenObject& o = root.addChild(name);
  o.rect = {0, -340, 320, 48};
  o.addComponent<Image>(std::string(sprite::kPill), p.ink);
  kit::label(o, std::string(name) + "Text", {0, 0, 300, 40}, tr(text), 17, p.surface, true)
      .owner()
      .addComponent<ReaderText>(true);
  o.setShown(false);
  return o;
}

// A book that opens stands out; a closed one is plain with a small lock.
class BookLook : public ComponentOf<BookLook> {
 public:
  // Without a book nothing is updated. The lock and the count may be null, and their step is then
  // skipped.
  Button* book = nullptr;
  ScreenObject* lock = nullptr;
  TextLabel* count = nullptr;
  Color openColour, closedColour;
  // The count's ink on each: the open book's warm colour needs the stronger one.
  Color openInk, closedInk;
  bool resting() const override { return true; }  // follows its book
  // Reads the button's state at each update instead of being told of a change, so code that opens
  // or closes a book need not know about its look.
  void update(float) override {
    if (!book) return;
    const bool open = book->interactable();
    if (lock) lock->setShown(!open);
    if (auto* img = book->owner().getComponent<Image>())
      img->color = open ? openColour : closedColour;
    if (count) count->color = open ? openInk : closedInk;
  }
};

}  // namespace

void buildArchiveShelf(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("Archive"), std::string(names::kCollections));
  kit::label(root, "Line", {0, 340, 420, 28}, tr("Finish a chapter to reread its quotes"), 17,
             p.inkSoft);

  auto& shelf = root.addChild(std::string(names::kShelf)).addComponent<collections::archiveBooks>();
  Runtime* rt = &root.runtime();
  // The order here is the order down the screen, and the last path is the one that goes into the
  // right column.
  constexpr std::array<std::pair<ChapterPath, const char*>, 3> kPaths = {
      {{ChapterPath::Dawn, N_("The Dawn Path")},
       {ChapterPath::Journey, N_("The Journey")},
       {ChapterPath::Deen, N_("The Deen Path")}}};
  // What each path's shelf holds, for the window's columns.
  std::array<std::vector<std::string>, kPaths.size()> shelves;
  // The y of the next thing to place, moving down. A path with three books puts its heading at 290
  // and its row at 244; the row takes 72 and the gap 8, so the next heading stands at 164.
  float y = 290;
  for (std::size_t k = 0; k < kPaths.size(); ++k) {
    const auto& [path, heading] = kPaths[k];
    shelves[k].push_back(std::string(heading) + "Heading");
    kit::label(root, shelves[k].back(), {0, y, 420, 30}, tr(heading), 18, p.ink, true);
    y -= 46;
    int column = 0;
    for (const Chapter& c : kChapters) {
      // Filtering the one chapter list for each path keeps its order within the path.
      if (c.path != path) continue;
      const float x = -140.0f + 140.0f * static_cast<float>(column);
      // The name is made from the untranslated title, so it is the same in each language; only the
      // button's text goes through trc. The columns find the book by this name, so two chapters
      // may not share a title.
      const std::string name = chapterTitle(c.key) + "Book";
      shelves[k].push_back(name);
      Button& b = kit::button(root, name, {x, y, 130, 62}, trc("chapter", chapterTitle(c.key)), p,
                              ButtonLook::Secondary, 15);
      // The chapter's emblem at the left; the name and count beside it.
      b.owner().find(name + "Label")->rect = {19, 9, 88, 28};
      TextLabel& count =
          kit::label(b.owner(), name + "Count", {19, -14, 88, 20}, "", 13, p.inkSoft);
      ScreenObject& emblem = b.owner().addChild(name + "Emblem");
      emblem.rect = {-43, 0, 34, 34};
      // Pictures laid over the button let taps through, so pressing the emblem or the lock still
      // presses the book.
      emblem.addComponent<Image>(emblemSprite(c.key, EmblemState::Open)).raycastTarget = false;
      emblem.addComponent<EmblemFollowsChapter>().chapter = std::string(c.key);
      ScreenObject& lock = b.owner().addChild(name + "Lock");
      // A badge on the emblem's corner: the padlock on a disc of its own, so it reads
      // over the drawing.
      lock.rect = {-31, -12, 18, 18};
      lock.addComponent<Image>(std::string(sprite::kCircle), p.surface).raycastTarget = false;
      ScreenObject& padlock = lock.addChild(name + "LockIcon");
      padlock.rect = {0, 0, 12, 12};
      padlock.addComponent<Image>(std::string(sprite::kLock), p.inkSoft).raycastTarget = false;
      auto& look = b.owner().addComponent<BookLook>();
      look.book = &b;
      look.lock = &lock;
      look.openColour = p.accentSoft;
      look.closedColour = p.surfaceRaised;
      look.count = &count;
      look.openInk = p.ink;
      look.closedInk = p.inkSoft;
      const std::string target = names::archiveScreen(c.key);
      kit::onPress(b, [rt, target] { rt->loadScreen(target); });
      shelf.books.push_back({std::string(c.key), &b, &count});
      // A full row of three steps down at once and leaves column at 0.
      if (++column == 3) {
        column = 0;
        y -= 72;
      }
    }
    // Only an unfinished row still owes its step down. With five books column ends at 2 and the
    // step is taken here; with three or six it was already taken in the loop, and a second one
    // would leave an empty row.
    if (column != 0) y -= 72;
    y -= 8;
  }
  // Sideways and on wide windows: the dawn path and the journey under the line, the deen
  // path beside them.
  PartNames left{"Line"}, right;
  // With three shelves, k = 0 and 1 go to the left under the line and k = 2 goes to the right.
  for (std::size_t k = 0; k < shelves.size(); ++k)
    for (const std::string& n : shelves[k]) (k + 1 < shelves.size() ? left : right).push_back(n);
  arrangeUnderTopBar(root, {left}, {right});
}

// The chapter may be null: the screen is then built with no quotes and a total of 0, and its title
// still comes from the theme.
void buildArchiveReader(ScreenObject& root, std::string_view theme,
                        const content::Chapter* chapter) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, trc("chapter", chapterTitle(theme)), std::string(names::kArchive));
  kit::label(root, "Line", {0, 340, 420, 28}, tr("Every quote of the chapter, as you restored it"),
             17, p.inkSoft);

  auto& reader =
      root.addChild(std::string(names::kReader)).addComponent<collections::journeyArchive>();
  if (chapter) {
    for (const content::Level& l : chapter->levels) {
      // Quote and author are pushed together, so the same index in both lists belongs to one
      // level.
      reader.quotes.push_back(l.quote);
      reader.authors.push_back(l.author);
    }
  }
  reader.totalQuoteNumber = static_cast<std::int32_t>(reader.quotes.size());

  ScreenObject& card = kit::panel(root, "ReaderCard", {0, 30, 430, 520}, p);
  reader.num = &kit::label(card, "Position", {0, 226, 200, 30}, "", 18, p.accent, true);
  reader.textQuote = &kit::label(card, "QuoteText", {0, 50, 380, 300}, "", 23, p.ink);
  reader.textQuote->face = kit::readingFaceFor(root);
  reader.authorName = &kit::label(card, "AuthorText", {0, -134, 380, 30}, "", 17, p.inkSoft, true);
  for (TextLabel* line : {reader.num, reader.textQuote, reader.authorName})
    line->owner().addComponent<ReaderText>();
  // Five buttons share this row, the copy button below taking the middle. They are 70 wide, the
  // middle one 80, with 10 between neighbours: the first ends at -130 and the second begins at
  // -120. Widening one means moving the others.
  reader.jumpBack =
      &kit::button(card, "JumpBack", {-165, -210, 70, 52}, "-10", p, ButtonLook::Secondary, 18);
  reader.previousButton =
      &kit::button(card, "PreviousQuote", {-85, -210, 70, 52}, "<", p, ButtonLook::Secondary, 24);
  reader.nextButton =
      &kit::button(card, "NextQuote", {85, -210, 70, 52}, ">", p, ButtonLook::Secondary, 24);
  reader.jumpForward =
      &kit::button(card, "JumpForward", {165, -210, 70, 52}, "+10", p, ButtonLook::Secondary, 18);

  auto& copy = root.addChild("Copy").addComponent<collections::copyText>();
  copy.Quote = reader.textQuote;
  copy.author = reader.authorName;
  copy.notice = &notice(root, p, "CopiedNotice", N_("Copied to the clipboard"));
  copy.refusedNotice =
      &notice(root, p, "RefusedNotice", N_("The clipboard did not take the quote"));
  // Holds only until the columns are arranged; the end of the function sets it again.
  copy.parent = &root;
  Button& copyButton = kit::button(card, std::string(names::kCopyButton), {0, -210, 80, 52},
                                   tr("Copy"), p, ButtonLook::Primary, 17);
  reader.copyButton = &copyButton;
  collections::copyText* c = &copy;
  kit::onPress(copyButton, [c] { c->copyToBoard(); });
  // The labels are still empty at this point. The share handler keeps pointers to them and not
  // their text, so it takes the quote that is on the card when it is called.
  TextLabel* quote = reader.textQuote;
  TextLabel* author = reader.authorName;
  addShareButton(card, "ShareButton", {0, -166, 110, 34}, p,
                 [quote, author] {
                   return daily::ShareContent{quote->text, author->text, {}, {}};
                 },
                 {0, -286, 420, 40});
  // Sideways and on wide windows: the card on the left, the top bar, the line and the
  // notices beside it (the share's answer too, which stands under the card as built).
  if (ScreenObject* shared = card.findChild("ShareButtonNotice")) shared->setParent(root);
  arrangeUnderTopBar(root, {{"ReaderCard"}},
                     {{"Line"}, {"CopiedNotice", "RefusedNotice", "ShareButtonNotice"}}, false);
  // The arrangement can move the notice under another object. Taking its parent afterwards keeps
  // the shown message in the notice's column, where the root set earlier would not.
  copy.parent = copy.notice->parent();
}

}  // namespace lq::screens
