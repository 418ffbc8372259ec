#pragma once
#include <array>
#include <string_view>

// Page controls of a paged chapter screen, shown as its levels are completed.
namespace lq::progress {

enum class Visibility { Keep, Show, Hide };

inline constexpr std::size_t kPageButtons = 6;
inline constexpr std::size_t kSwipeMarkers = 5;

struct PageControls {
  std::array<Visibility, kPageButtons> pageButtons{};
  std::array<Visibility, kSwipeMarkers> swipe{};
  std::array<Visibility, kSwipeMarkers> swipePageInfo{};  // notices on pages not yet open
  friend bool operator==(const PageControls&, const PageControls&) = default;
};

enum class PageLayoutKind { None, Dawn, Journey };

// Pages of 6 levels: 5 or fewer done closes every page; 6 to 11 opens the second page;
// 12 or more changes nothing.
PageControls dawnPageLayout(int count);
// Pages of 9 levels: 1 + count / 9 pages open (at most 6).
PageControls journeyPageLayout(int count);

struct MarkerRow {
  int levels = 0;
  PageLayoutKind layout = PageLayoutKind::None;
};
// The done-marker row's table (buttonDesign): the four chapter keys its screens were
// made for; any other key counts no levels and has no page layout.
MarkerRow markerRowFor(std::string_view categoryPrefs);
// The older marker row (beginButtonSetting) knows two spellings no writer uses.
int oldMarkerRowLength(std::string_view categoryPrefs);

}  // namespace lq::progress
