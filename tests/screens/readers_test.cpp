// Every reader of quotes pages through all of its quotes by its arrows, one way and back,
// tapped as a player taps them.
#include <set>
#include <string>
#include <vector>

#include "progress/chapters.h"
#include "screens/chapter_info.h"
#include "screens/game_screens_fixture.h"

namespace lq::screens {
namespace {

struct Arrows {
  const char* position;  // the label that says which quote shows
  const char* next;
  const char* previous;
};

class ReadersTest : public GameScreensTest {
 protected:
  std::string position(const Arrows& a) { return game->find<TextLabel>(a.position)->text; }

  // Taps `next` steps - 1 times and then `previous` as often: every tap shows another
  // quote, and the way back ends on the first one again.
  void pageThrough(const Arrows& a, int steps, const std::string& where) {
    const std::string first = position(a);
    std::set<std::string> seen{first};
    for (int i = 1; i < steps; ++i) {
      ASSERT_TRUE(game->tap(a.next)) << where << ": " << a.next << " at " << position(a);
      ASSERT_TRUE(seen.insert(position(a)).second)
          << where << ": " << a.next << " stayed on " << position(a);
    }
    for (int i = 1; i < steps; ++i) {
      const std::string before = position(a);
      ASSERT_TRUE(game->tap(a.previous)) << where << ": " << a.previous << " at " << before;
      ASSERT_NE(position(a), before) << where << ": " << a.previous << " did not move";
    }
    EXPECT_EQ(position(a), first) << where;
  }
};

// A finished chapter read again from its completed face: wheels and grids alike.
TEST_F(ReadersTest, AFinishedChaptersReadPanelPagesThroughEveryQuote) {
  const Arrows arrows{"NumberQuote", "NextRead", "PrevRead"};
  int read = 0;
  for (const content::Chapter& c : shipped().chapters) {
    const Chapter* known = findChapter(c.theme);
    if (!known || !chapterInfo(c.theme) || c.levels.empty()) continue;
    store.deleteAll();
    store.setText(known->levelKey, std::string(static_cast<std::size_t>(known->length), '1'));
    start(names::chapterScreen(c.theme));
    game->stepSeconds(4);  // the wheel's segments come out one by one
    ASSERT_TRUE(game->tap("ReadChapter")) << c.theme;
    ASSERT_TRUE(game->get(names::kReadPanel).shownInHierarchy()) << c.theme;
    pageThrough(arrows, static_cast<int>(c.levels.size()), c.theme);
    game.reset();
    ++read;
  }
  EXPECT_GE(read, 3) << "the wheel, the grid and the long chapters";
}

TEST_F(ReadersTest, TheArchiveReaderAndTheBookmarksPageThroughEveryQuote) {
  store.setText("mindlevel", std::string(50, '1'));
  start(names::archiveScreen("mind"));
  pageThrough({"Position", "NextQuote", "PreviousQuote"}, 50, "archive");
  pageThrough({"Position", "JumpForward", "JumpBack"}, 5, "archive jumps");
  game.reset();

  store.setText("mindSaves", "0100000000000000000000000000000000000000000000001");
  store.setText("dawnSaves", "100000000000000000");
  start(names::kBookmarks);
  pageThrough({"Position", "NextRead", "PrevRead"}, 3, "bookmarks");
}

}  // namespace
}  // namespace lq::screens
