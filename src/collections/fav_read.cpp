/*
 * Shows the stored bookmarks one at a time and removes the one on display. buildList() reads the
 * store into three parallel lists, displayreadPanel() draws one entry and records it in pos, and
 * the arrows and deleteFav() work from pos. The lists are a snapshot, so buildList() has to run
 * again after a removal, followed by displayreadPanel() to bring pos back into range.
 */
#include "collections/fav_read.h"

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/level_list_rules.h"
#include "progress/transient_notice.h"

#include <algorithm>

namespace lq::collections {

void favRead::onCreate() {
  // Steps past either end are harmless here, since displayreadPanel() clamps: with 5 entries, pos
  // 4 + 1 = 5 becomes 4 again.
  if (prevRead) prevRead->onClick.add(lifetime(), [this] { displayreadPanel(pos - 1); });
  if (nextRead) nextRead->onClick.add(lifetime(), [this] { displayreadPanel(pos + 1); });
  if (deleteBut) deleteBut->onClick.add(lifetime(), [this] { deleteFav(); });
  buildList();
  displayreadPanel(0);
}

const ChapterQuotes* favRead::quotesOf(ChapterId id) const {
  const std::string_view key = chapter(id).key;
  for (const ChapterQuotes& c : chapters) {
    if (c.theme == key) return &c;
  }
  return nullptr;
}

void favRead::buildList() {
  favListQuote.clear();
  favListAuthor.clear();
  favListRef.clear();
  std::vector<std::string> problems;
  favListRef = readBookmarks(platform().prefs, problems);
  for (const std::string& p : problems) platform().log.error(p);
  favListQuote.reserve(favListRef.size());
  favListAuthor.reserve(favListRef.size());
  // Each bookmark adds exactly one quote and one author, found or not, so one index fits all three
  // lists.
  for (const BookmarkRef& ref : favListRef) {
    const ChapterQuotes* c = quotesOf(ref.chapter);
    const auto i = static_cast<std::size_t>(ref.index);
    if (c && i < c->quotes.size() && i < c->authors.size()) {
      favListQuote.push_back(c->quotes[i]);
      favListAuthor.push_back(c->authors[i]);
    } else {
      // Listed all the same, so the player can still see and remove it.
      platform().log.error(
          fmt::format("bookmarks: no quote {} in \"{}\"", ref.index + 1, chapter(ref.chapter).key));
      favListQuote.emplace_back(kMissingQuote);
      favListAuthor.emplace_back();
    }
  }
  countFav = static_cast<std::int32_t>(favListRef.size());
}

void favRead::displayreadPanel(std::int32_t i) {
  // Handled apart because clamp needs its upper bound not below the lower one, and an empty list
  // would give 0 and -1.
  if (countFav == 0) {
    i = 0;
  } else {
    i = std::clamp(i, 0, countFav - 1);
  }
  const auto at = static_cast<std::size_t>(i);
  const bool any = countFav > 0;
  if (quoteText) {
    // The help and the missing-quote line are the game's own words, not a quote.
    const bool quote = any && favListQuote[at] != kMissingQuote;
    quoteText->text = quote ? progress::readPanelQuote(favListQuote[at])
                      : any ? tr(favListQuote[at])
                            : tr(kEmptyHelp);
  }
  if (authorText) authorText->text = any ? progress::readPanelAuthor(favListAuthor[at]) : "";
  if (titleN) titleN->text = fmt::format("{}/{}", any ? i + 1 : 0, countFav);
  if (chapterLine) {
    std::string line;
    if (any) {
      const BookmarkRef& ref = favListRef[at];
      const ChapterQuotes* c = quotesOf(ref.chapter);
      // The chapter key stands in when the chapter has no authored quotes or no title.
      const std::string title =
          c && !c->title.empty() ? c->title : std::string(chapter(ref.chapter).key);
      line = fmt::format("{}, quote {}", title, ref.index + 1);
    }
    chapterLine->text = line;
  }
  if (prevRead) prevRead->owner().setShown(i > 0);
  // For an empty list this compares 0 < -1, so both arrows are hidden.
  if (nextRead) nextRead->owner().setShown(i < countFav - 1);
  pos = i;
}

void favRead::deleteFav() {
  if (removedNotice && parent)
    progress::showTransientNotice(*removedNotice, *parent, kNoticeSeconds);
  if (pos < 0 || pos >= countFav) return;  // an empty list: nothing to remove
  const BookmarkRef ref = favListRef[static_cast<std::size_t>(pos)];
  const Chapter& c = chapter(ref.chapter);
  Prefs& prefs = platform().prefs;
  // Works on the string as stored now, not on the list, so changes made elsewhere since
  // buildList() are kept; one character differs in the result.
  const auto cleared =
      clearedBookmark(prefs.getText(c.savesKey, std::string(c.length, '0')), ref.index, c.length);
  if (!cleared) {
    // The store changed under the list (another screen wrote it): show what it holds now.
    platform().log.error(fmt::format("bookmarks: quote {} of \"{}\" was no longer bookmarked",
                                     ref.index + 1, c.key));
  } else {
    prefs.setText(c.savesKey, *cleared);
    platform().log.info(cleared->size() <= 200 ? *cleared : fmt::format("{} written", c.savesKey));
  }
  // Rebuilt whether or not something was cleared, since in both cases the list no longer matches
  // the store.
  buildList();
  displayreadPanel(0);
}

}  // namespace lq::collections
