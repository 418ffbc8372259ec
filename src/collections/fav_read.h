#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "collections/bookmarks.h"
#include "collections/chapter_quotes.h"
#include "platform/button.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/text_label.h"
#include "platform/tr.h"

namespace lq::collections {

// The bookmark list: every bookmarked quote, one at a time, with arrows and removal.
// Built from the stored bookmark strings when its screen is created.
class favRead : public ComponentOf<favRead> {
 public:
  // Authored: every chapter's quotes and authors in level order.
  std::vector<ChapterQuotes> chapters;

  TextLabel* quoteText = nullptr;
  TextLabel* authorText = nullptr;
  TextLabel* titleN = nullptr;
  TextLabel* chapterLine = nullptr;  // where the shown quote comes from; optional
  Button* prevRead = nullptr;
  Button* nextRead = nullptr;
  Button* deleteBut = nullptr;
  const ScreenObject* removedNotice = nullptr;  // template of the removal notice
  ScreenObject* parent = nullptr;               // where the notice is placed

  static constexpr float kNoticeSeconds = 1;
  static constexpr const char* kEmptyHelp =
      N_("To add quotes to this list, go into a path (Dawn, Mind, Resolve, etc.), select the "
         "quote you want to bookmark and press the Bookmark button.");
  static constexpr const char* kMissingQuote =
      N_("This bookmarked quote is not among the game's quotes any more");

  // The list: quote, author and bookmark of each entry.
  std::vector<std::string> favListQuote;
  std::vector<std::string> favListAuthor;
  std::vector<BookmarkRef> favListRef;
  std::int32_t countFav = 0;
  std::int32_t pos = 0;

  void onCreate() override;
  // Reads the bookmark strings and fills the list in list order.
  void buildList();
  void displayreadPanel(std::int32_t i);
  // Removes the bookmark shown, writes its chapter's string and shows the list from the top.
  void deleteFav();

 private:
  const ChapterQuotes* quotesOf(ChapterId id) const;
};

}  // namespace lq::collections
