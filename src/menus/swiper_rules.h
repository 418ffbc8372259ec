#pragma once
#include <optional>
#include <vector>

// The page swiper's arithmetic, apart from any screen. Positions are canvas units with
// the origin at the screen's centre, so page 1 rests at x = 0 and page k one screen width
// further left for every page before it.
namespace lq::menus {

inline constexpr int kMaxPages = 11;

// x of the page container that shows page k (1-based) on a screen `width` wide.
float pageX(int page, float width);

// The end of a drag: the page to rest on and how far the container's rest moves.
struct DragEnd {
  int page;
  float restShift;  // added to the rest x
  bool changed;     // the drag was long enough (even when it bounced off the first or last page)
};
// `pressX - pointerX` is positive when the finger moved left. A drag of exactly the limit
// changes page.
DragEnd endDrag(float pressX, float pointerX, float width, float percentageLimit, int currentPage,
                int totalPages);

// The glide's ease: 3u² − 2u³ for u = t clamped to 0 … 1.
float smoothStep(float t);

// The page of a chapter's progress: dawn pages hold six levels (none past twelve), journey
// pages nine (the sixth the rest).
std::optional<int> dawnPageFor(int count);
int journeyPageFor(int count);

// The hub menu's stops: evenly spaced from 0 to 1, one per child. A menu of one child has
// the one stop 0 (there is no spacing to divide by).
std::vector<float> scrollStops(int children);
// One frame of easing after release: 10 % of the way to the stop nearest to where the
// finger let go. A release exactly halfway between two stops stays where it is.
float snapStep(float value, float releasedAt, const std::vector<float>& stops);

}  // namespace lq::menus
