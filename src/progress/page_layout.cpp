#include "progress/page_layout.h"

#include <algorithm>

#include "progress/chapter_lengths.h"

namespace lq::progress {

namespace {

PageControls allClosed() {
  PageControls c;
  c.pageButtons.fill(Visibility::Hide);
  c.swipe.fill(Visibility::Hide);
  c.swipePageInfo.fill(Visibility::Show);
  return c;
}

Visibility shownWhen(bool on) {
  return on ? Visibility::Show : Visibility::Hide;
}

// The older row was authored against capitalised keys; nothing stores them, so its
// markers read as not done. Kept so authored rows keep their meaning.
constexpr std::string_view kOldBeginKey = "beginLevel";
constexpr std::string_view kOldDawnKey = "dawnLevel";

}  // namespace

PageControls dawnPageLayout(int count) {
  if (count <= 5) return allClosed();
  PageControls c;  // Keep everywhere
  if (count <= 11) {
    c.pageButtons[0] = Visibility::Show;
    c.pageButtons[1] = Visibility::Show;
    c.swipe[0] = Visibility::Show;
    c.swipePageInfo[0] = Visibility::Hide;
  }
  return c;
}

PageControls journeyPageLayout(int count) {
  const int pages = std::min(1 + std::max(count, 0) / 9, static_cast<int>(kPageButtons));
  if (pages == 1) return allClosed();
  PageControls c;
  for (std::size_t k = 0; k < kPageButtons; ++k) {
    c.pageButtons[k] = shownWhen(static_cast<int>(k) < pages);
  }
  for (std::size_t k = 0; k < kSwipeMarkers; ++k) {
    c.swipe[k] = shownWhen(static_cast<int>(k) < pages - 1);
    c.swipePageInfo[k] = shownWhen(static_cast<int>(k) >= pages - 1);
  }
  return c;
}

MarkerRow markerRowFor(std::string_view categoryPrefs) {
  const Chapter* c = chapterOfLevelKey(categoryPrefs);
  if (!c) return {};
  switch (c->id) {
    case ChapterId::Begin:
    case ChapterId::Rise:
      return {c->length, PageLayoutKind::Dawn};
    case ChapterId::Mind:
    case ChapterId::Resolve:
      return {c->length, PageLayoutKind::Journey};
    default:
      return {};
  }
}

int oldMarkerRowLength(std::string_view categoryPrefs) {
  // Its own table: six and twelve levels, as the first dawn path had them.
  if (categoryPrefs == kOldBeginKey) return 6;
  if (categoryPrefs == kOldDawnKey) return 12;
  return 0;
}

}  // namespace lq::progress
