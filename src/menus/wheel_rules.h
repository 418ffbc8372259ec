#pragma once
#include <optional>
#include <string_view>
#include <vector>

// The chapter wheel's rules, apart from any screen: how a chapter's levels fall into
// segments, and what each segment shows for a number of completed levels.
namespace lq::menus {

// The shape of a chapter's wheel. Dawn (18 levels) has two segments of nine and a journey
// chapter (50) six, the sixth of five levels; the deen path's long chapters (100) have ten
// segments of ten.
struct WheelShape {
  int levels = 0;
  int segmentSize = 9;
  int segments = 0;
  int levelsIn(int segment) const;  // the last segment may be shorter
};
// The wheel a chapter of this many levels gets; nullopt for chapters too short for one.
std::optional<WheelShape> wheelShapeFor(int levels);

// The names that choose a sub-wheel: "firstLevel" … "sixthLevel", then "seventhLevel" …
// "tenthLevel" for the long chapters.
std::string_view segmentName(int segment);
std::optional<int> segmentOfName(std::string_view name);

enum class SegmentLook { Locked, Open, Completed };

// What the wheel shows for `count` completed levels.
struct WheelDesign {
  float menuFill = 0;                // the menu ring's target
  std::vector<float> segmentFill;    // each segment ring's target
  std::vector<SegmentLook> looks;    // each segment button's picture
  std::vector<bool> reacts;          // interactable
  std::optional<int> marker;         // the segment in progress (its marker and waiting ring)
  std::vector<bool> completedLabel;  // the "completed" labels
  bool chapterLabel = false;         // the chapter-complete label
};
WheelDesign wheelDesign(const WheelShape& shape, int count);

// The fixed ring fills of a segment in progress: 0, 0.11 … 0.88 for nine-level segments,
// tenths for ten-level ones.
float segmentFillFor(const WheelShape& shape, int doneInSegment);

// The wheel stage read at creation: 0 the main wheel, 1 … segments a sub-wheel to reopen.
// A stage outside that range is odd: the main wheel shows.
struct StageChoice {
  int stage = 0;
  bool odd = false;
};
StageChoice stageFor(int stored, const WheelShape& shape);

}  // namespace lq::menus
