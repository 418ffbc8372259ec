#include "progress/letter_gather.h"

#include <gtest/gtest.h>

namespace lq::progress::gather {
namespace {

TEST(LetterGather, PitchOfEachBoardSize) {
  const std::pair<int, float> cases[] = {{16, 20}, {22, 22}, {30, 30}, {0, 0}, {18, -1}};
  for (auto [size, pitch] : cases) EXPECT_EQ(pitchForSize(size), pitch < 0 ? 0 : pitch) << size;
}

TEST(LetterGather, WordStartsAreLettersOffThePitch) {
  // "AB CD" at pitch 22: C stands two pitches after B.
  EXPECT_EQ(wordStarts({0, 22, 66, 88}, 22), (std::vector<bool>{false, false, true, false}));
  // Within 3 of the pitch is still the same word.
  EXPECT_EQ(wordStarts({0, 24.5f, 46}, 22), (std::vector<bool>{false, false, false}));
  // Without a pitch every letter after the first starts a word.
  EXPECT_EQ(wordStarts({0, 22, 44}, 0), (std::vector<bool>{false, true, true}));
  EXPECT_TRUE(wordStarts({}, 22).empty());
}

TEST(LetterGather, PackedRowsKeepEveryGapOnBothSidesOfTheMiddle) {
  const struct {
    const char* what;
    std::vector<bool> starts;
    std::vector<float> target;
  } cases[] = {
      {"one letter", {false}, {0}},
      {"one word", {false, false, false, false, false}, {-40, -20, 0, 20, 40}},
      {"word start right of the middle", {false, false, false, true}, {-40, -20, 0, 40}},
      {"the middle starts a word", {false, false, true, false}, {-20, 0, 40, 60}},
      // A word start left of the middle keeps its 40 like any other.
      {"word start left of the middle",
       {false, true, false, false, false, false},
       {-80, -40, -20, 0, 20, 40}},
      {"two word starts on the left",
       {false, true, true, false, false, false, false},
       {-100, -60, -20, 0, 20, 40, 60}},
  };
  for (const auto& c : cases) EXPECT_EQ(packRow(c.starts), c.target) << c.what;
}

TEST(LetterGather, TheSizeSettlesAt22FromEitherSide) {
  const std::pair<float, float> cases[] = {{30, 29}, {23, 22},    {16, 17},   {21, 22},
                                           {22, 22}, {22.5f, 22}, {21.4f, 22}};
  for (auto [from, to] : cases) EXPECT_EQ(sizeStep(from), to) << from;
}

TEST(LetterGather, SlidingStepsNeverPassTheTarget) {
  EXPECT_FLOAT_EQ(slideStep(0, 40, 0.016f), 4.016f);
  EXPECT_FLOAT_EQ(slideStep(40, 0, 0.016f), 35.984f);
  EXPECT_FLOAT_EQ(slideStep(38, 40, 0.5f), 40);
  EXPECT_FLOAT_EQ(slideStep(37, 40, 0.016f), 40);  // within 4: snaps
  EXPECT_TRUE(slideArrived(37, 40));
  EXPECT_FALSE(slideArrived(36, 40));
}

TEST(LetterGather, RowsReachTheirTargetFromAboveBelowAndInsideTheOldStallWindow) {
  const struct {
    const char* what;
    float height, target;
    RowStep step;
  } cases[] = {
      {"far above", 300, 250, {295 - 0.048f, 300 - 0.048f, false}},
      {"just above", 253, 250, {250, 250, true}},
      {"far below", 100, 250, {105.048f, 100.048f, false}},
      {"inside the window under the target", 247, 250, {250, 250, true}},
      {"on the target", 250, 250, {250, 250, true}},
  };
  for (const auto& c : cases) {
    const RowStep s = rowStep(c.height, c.target, 0.016f);
    EXPECT_NEAR(s.height, c.step.height, 1e-3) << c.what;
    EXPECT_NEAR(s.shown, c.step.shown, 1e-3) << c.what;
    EXPECT_EQ(s.done, c.step.done) << c.what;
  }
  EXPECT_EQ(rowTarget(0), 250);
  EXPECT_EQ(rowTarget(2), 190);
}

}  // namespace
}  // namespace lq::progress::gather
