/*
 * Checks how a chapter's level count is cut into wheel segments and how the number of completed
 * levels decides the look of the whole wheel. The shape comes first, and the design and the stored
 * stage are both judged against it. Segments fill in order: those before the current one are
 * completed, the current one is open and carries the marker, and later ones are locked and don't
 * react.
 */
#include <gtest/gtest.h>

#include "menus/wheel_rules.h"

namespace lq::menus {
namespace {

using L = SegmentLook;

TEST(WheelRules, ChaptersFallIntoSegmentsOfNineOrTen) {
  struct Case {
    int levels, size, segments, last;
  };
  // 50 levels in nines make five full segments and a sixth of 5. Asking for the segment after the
  // last gives 0 levels, not an error.
  for (const Case& c : {Case{18, 9, 2, 9}, Case{50, 9, 6, 5}, Case{100, 10, 10, 10}}) {
    const auto shape = wheelShapeFor(c.levels);
    ASSERT_TRUE(shape) << c.levels;
    EXPECT_EQ(shape->segmentSize, c.size);
    EXPECT_EQ(shape->segments, c.segments);
    EXPECT_EQ(shape->levelsIn(c.segments - 1), c.last);
    EXPECT_EQ(shape->levelsIn(c.segments), 0);
  }
  EXPECT_FALSE(wheelShapeFor(6));  // begin and rise keep their grid
  EXPECT_FALSE(wheelShapeFor(12));
}

TEST(WheelRules, SegmentNamesChooseTheirSubWheel) {
  EXPECT_EQ(segmentName(0), "firstLevel");
  EXPECT_EQ(segmentName(5), "sixthLevel");
  EXPECT_EQ(segmentName(9), "tenthLevel");
  // Segments count from 0, so 10 is one past the tenth and names the main menu. The way back from
  // that name gives no segment.
  EXPECT_EQ(segmentName(10), "mainMenu");
  EXPECT_EQ(segmentOfName("thirdLevel"), 2);
  EXPECT_FALSE(segmentOfName("mainMenu"));
}

// What the wheel should look like at one count of completed levels. Each vector has one entry per
// segment, and marker is a segment index from 0, empty once the chapter is finished.
struct DesignCase {
  int count;
  float menu;
  std::vector<float> fills;
  std::vector<L> looks;
  std::vector<bool> reacts;
  std::optional<int> marker;
  std::vector<bool> labels;
  bool chapter;
};

void expectDesign(const WheelShape& shape, const DesignCase& c) {
  const WheelDesign d = wheelDesign(shape, c.count);
  EXPECT_FLOAT_EQ(d.menuFill, c.menu) << c.count;
  // The vector is compared exactly, not within a tolerance, so the fills must be the very values
  // in the tables: four levels of nine give 0.44, not 0.4444.
  EXPECT_EQ(d.segmentFill, c.fills) << c.count;
  EXPECT_EQ(d.looks, c.looks) << c.count;
  EXPECT_EQ(d.reacts, c.reacts) << c.count;
  EXPECT_EQ(d.marker, c.marker) << c.count;
  EXPECT_EQ(d.completedLabel, c.labels) << c.count;
  EXPECT_EQ(d.chapterLabel, c.chapter) << c.count;
}

TEST(WheelRules, AJourneyChaptersSegmentsFollowItsCount) {
  const WheelShape journey = *wheelShapeFor(50);
  const std::vector<bool> none(6, false), all(6, true);
  for (const DesignCase& c : {
           DesignCase{0,
                      0,
                      {0, 0, 0, 0, 0, 0},
                      {L::Open, L::Locked, L::Locked, L::Locked, L::Locked, L::Locked},
                      {true, false, false, false, false, false},
                      0,
                      none,
                      false},
           DesignCase{9,
                      0.15f,
                      {1, 0, 0, 0, 0, 0},
                      {L::Completed, L::Open, L::Locked, L::Locked, L::Locked, L::Locked},
                      {true, true, false, false, false, false},
                      1,
                      {true, false, false, false, false, false},
                      false},
           DesignCase{31,
                      0.5f,
                      {1, 1, 1, 0.44f, 0, 0},
                      {L::Completed, L::Completed, L::Completed, L::Open, L::Locked, L::Locked},
                      {true, true, true, true, false, false},
                      3,
                      {true, true, true, false, false, false},
                      false},
           DesignCase{
               49,
               0.8f,
               {1, 1, 1, 1, 1, 0.44f},
               {L::Completed, L::Completed, L::Completed, L::Completed, L::Completed, L::Open},
               all,
               5,
               {true, true, true, true, true, false},
               false},
           DesignCase{50,
                      1,
                      {1, 1, 1, 1, 1, 1},
                      std::vector<L>(6, L::Completed),
                      all,
                      std::nullopt,
                      all,
                      true},
       }) {
    expectDesign(journey, c);
  }
}

TEST(WheelRules, TheDawnWheelAndTheLongChaptersWheel) {
  const WheelShape dawn = *wheelShapeFor(18);
  expectDesign(dawn,
               {4, 0, {0.44f, 0}, {L::Open, L::Locked}, {true, false}, 0, {false, false}, false});
  // 12 is nine and three, so the second segment shows 0.33. The menu ring stands at 0.5 with one
  // segment of two finished.
  expectDesign(
      dawn, {12, 0.5f, {1, 0.33f}, {L::Completed, L::Open}, {true, true}, 1, {true, false}, false});
  expectDesign(dawn, {18,
                      1,
                      {1, 1},
                      {L::Completed, L::Completed},
                      {true, true},
                      std::nullopt,
                      {true, true},
                      true});
  // 25 levels in tens finish two segments and half of the third. The menu ring shows 0.2 for the
  // two finished ones and leaves the half out.
  const WheelDesign iqra = wheelDesign(*wheelShapeFor(100), 25);
  EXPECT_FLOAT_EQ(iqra.menuFill, 0.2f);
  EXPECT_FLOAT_EQ(iqra.segmentFill[2], 0.5f);
  EXPECT_EQ(iqra.marker, 2);
  EXPECT_EQ(iqra.looks[3], L::Locked);
}

TEST(WheelRules, AStoredStageOutsideTheWheelShowsTheMainWheel) {
  const WheelShape journey = *wheelShapeFor(50), dawn = *wheelShapeFor(18);
  // 0 is the main wheel and 1 to 6 are the sub-wheels of a six-segment chapter, so 7 is the first
  // value outside. Odd values fall back to 0.
  for (auto [stored, want, odd] : {std::tuple{0, 0, false},
                                   {3, 3, false},
                                   {6, 6, false},
                                   {7, 0, true},
                                   {-1, 0, true},
                                   {99, 0, true}}) {
    EXPECT_EQ(stageFor(stored, journey).stage, want) << stored;
    EXPECT_EQ(stageFor(stored, journey).odd, odd) << stored;
  }
  // Whether a stage is odd depends on the chapter: 3 is fine with six segments but not with dawn's
  // two, and 10 still fits the ten segments of a long chapter.
  EXPECT_TRUE(stageFor(3, dawn).odd);
  EXPECT_FALSE(stageFor(10, *wheelShapeFor(100)).odd);
}

}  // namespace
}  // namespace lq::menus
