/*
 * Builds the bookmarks screen round one favRead component, which is given the quotes and the
 * labels and buttons of a single card. The builder only makes and connects the parts: the card's
 * texts start empty, and no bookmark is read here. The line, the notice and the card are found by
 * name for the columns, so they must exist before the arrangement.
 */
#include "collections/fav_read.h"
#include "platform/reader.h"
#include "platform/tr.h"
#include "screens/collection_quotes.h"
#include "screens/columns_window.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"

namespace lq::screens {

using kit::ButtonLook;

void buildBookmarksScreen(ScreenObject& root, const content::Content& content) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("Bookmarks"), std::string(names::kCollections));
  kit::label(root, "Line", {0, 340, 420, 28}, tr("The quotes you kept, one at a time"), 17,
             p.inkSoft);

  ScreenObject& listObject = root.addChild(std::string(names::kBookmarkList));
  auto& list = listObject.addComponent<collections::favRead>();
  // The quotes are taken from the whole content and not narrowed to the kept ones here.
  list.chapters = collectionQuotes(content);

  ScreenObject& card = kit::panel(root, "BookmarkCard", {0, 20, 430, 560}, p);
  list.titleN = &kit::label(card, "Position", {0, 244, 200, 30}, "", 18, p.accent, true);
  list.chapterLine = &kit::label(card, "ChapterLine", {0, 212, 380, 26}, "", 15, p.inkSoft);
  list.quoteText = &kit::label(card, "QuoteText", {0, 50, 380, 290}, "", 22, p.ink, true);
  list.quoteText->face = kit::readingFaceFor(root);
  list.authorText = &kit::label(card, "AuthorText", {0, -128, 380, 30}, "", 17, p.inkSoft);
  // Runs once the four labels are stored, since it reaches their objects through those pointers.
  for (TextLabel* line : {list.titleN, list.chapterLine, list.quoteText, list.authorText})
    line->owner().addComponent<ReaderText>();
  list.prevRead =
      &kit::button(card, "PrevRead", {-160, -220, 64, 52}, "<", p, ButtonLook::Secondary, 24);
  list.nextRead =
      &kit::button(card, "NextRead", {160, -220, 64, 52}, ">", p, ButtonLook::Secondary, 24);
  list.deleteBut = &kit::button(card, "RemoveBookmark", {0, -220, 170, 52}, tr("Remove"), p,
                                ButtonLook::Primary, 18);

  ScreenObject& notice = root.addChild("RemovedNotice");
  notice.rect = {0, -340, 340, 48};
  notice.addComponent<Image>(std::string(sprite::kPill), p.ink);
  auto& removed = kit::label(notice, "RemovedText", {0, 0, 320, 40},
                             tr("Removed from your bookmarks"), 17, p.surface, true);
  removed.wrap = false;  // the pill holds one line; a longer translation shrinks
  removed.owner().addComponent<ReaderText>(true);
  // The notice is a pattern for copies, so it stays hidden itself.
  notice.setShown(false);
  list.removedNotice = &notice;
  // Sideways and on wide windows: the line and the notice on the left, the card beside
  // them. The notice is shown as a copy beside its pattern, where the column puts it.
  arrangeUnderTopBar(root, {{"Line"}, {"RemovedNotice"}}, {{"BookmarkCard"}});
  // Read after the arrangement, which can give the notice another parent. Taken earlier it would
  // be the root, and the copies would appear outside the notice's column.
  list.parent = notice.parent();
}

}  // namespace lq::screens
