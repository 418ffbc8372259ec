/*
 * Works out how a chapter's wheel is divided and drawn, without touching any screen. wheelShapeFor
 * splits the level count into segments, and wheelDesign combines that shape with the number of
 * completed levels into the fill, look and labels of each segment and the fill of the menu ring.
 * Segment indexes start at 0 and can be turned into names and back.
 */
#include "menus/wheel_rules.h"

#include <algorithm>
#include <array>

namespace lq::menus {

namespace {
constexpr std::array<std::string_view, 10> kNames = {
    "firstLevel", "secondLevel",  "thirdLevel",  "fourthLevel", "fifthLevel",
    "sixthLevel", "seventhLevel", "eighthLevel", "ninthLevel",  "tenthLevel"};
// The menu ring's targets as each segment fills, by design.
constexpr std::array<float, 7> kJourneyMenu = {0, 0.15f, 0.35f, 0.5f, 0.65f, 0.8f, 1};
constexpr std::array<float, 3> kDawnMenu = {0, 0.5f, 1};
constexpr std::array<float, 9> kNinths = {0,     0.11f, 0.22f, 0.33f, 0.44f,
                                          0.55f, 0.66f, 0.77f, 0.88f};
}  // namespace

int WheelShape::levelsIn(int segment) const {
  if (segment < 0 || segment >= segments) return 0;
  // The last segment may be short: 50 levels in nines make six segments, the last with 50 - 45 =
  // 5.
  return std::min(segmentSize, levels - segment * segmentSize);
}

std::optional<WheelShape> wheelShapeFor(int levels) {
  if (levels < 18) return std::nullopt;
  const int size = levels >= 100 ? 10 : 9;
  // Rounds up so that leftover levels get a segment of their own.
  const int segments = (levels + size - 1) / size;
  // There are only ten names, so 18 to 90 levels fit in nines and exactly 100 fits in tens; 91 to
  // 99 and 101 or more give no shape.
  if (segments > static_cast<int>(kNames.size())) return std::nullopt;
  return WheelShape{levels, size, segments};
}

std::string_view segmentName(int segment) {
  // This fallback is not in kNames, so segmentOfName gives nullopt for it.
  if (segment < 0 || segment >= static_cast<int>(kNames.size())) return "mainMenu";
  return kNames[static_cast<std::size_t>(segment)];
}

std::optional<int> segmentOfName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

float segmentFillFor(const WheelShape& shape, int doneInSegment) {
  const int n = std::clamp(doneInSegment, 0, shape.segmentSize);
  // Partial nines use the two-decimal table, so 4 of 9 is 0.44; a full nine skips it and divides
  // to exactly 1.
  if (shape.segmentSize == 9 && n < 9) return kNinths[static_cast<std::size_t>(n)];
  return static_cast<float>(n) / static_cast<float>(shape.segmentSize);
}

WheelDesign wheelDesign(const WheelShape& shape, int count) {
  const int n = shape.segments;
  const int c = std::clamp(count, 0, shape.levels);
  WheelDesign d;
  d.segmentFill.assign(static_cast<std::size_t>(n), 0);
  d.looks.assign(static_cast<std::size_t>(n), SegmentLook::Locked);
  d.reacts.assign(static_cast<std::size_t>(n), false);
  d.completedLabel.assign(static_cast<std::size_t>(n), false);
  const bool done = c >= shape.levels;
  // When all levels are done current is n, one past the last segment, so the loop marks each
  // segment completed and none open. Otherwise, 20 of 54 levels give current 2: two segments
  // completed, the third open at 2 of 9, or 0.22, and the rest left locked.
  const int current = done ? n : std::min(c / shape.segmentSize, n - 1);
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (k < current) {
      d.segmentFill[i] = 1;
      d.looks[i] = SegmentLook::Completed;
      d.reacts[i] = true;
      d.completedLabel[i] = true;
    } else if (k == current) {
      d.segmentFill[i] = segmentFillFor(shape, c - k * shape.segmentSize);
      d.looks[i] = SegmentLook::Open;
      d.reacts[i] = true;
    }
  }
  if (!done) d.marker = current;
  d.chapterLabel = done;
  if (done) {
    d.menuFill = 1;
  } else if (n == 6) {
    // current is at most 5 here, so the index stays inside the table; its final 1 belongs to the
    // finished chapter, which the branch above handles.
    d.menuFill = kJourneyMenu[static_cast<std::size_t>(current)];
  } else if (n == 2) {
    d.menuFill = kDawnMenu[static_cast<std::size_t>(current)];
  } else {
    d.menuFill = static_cast<float>(current) / static_cast<float>(n);
  }
  return d;
}

StageChoice stageFor(int stored, const WheelShape& shape) {
  // The segment count itself is still accepted, so six segments allow 0 to 6; anything else falls
  // back to 0 and is flagged.
  if (stored < 0 || stored > shape.segments) return {0, true};
  return {stored, false};
}

}  // namespace lq::menus
