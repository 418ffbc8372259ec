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

TEST(LetterGather, WordStartsComeFromTheLettersPlacesInTheQuote) {
  using Places = std::vector<std::optional<std::int64_t>>;
  const struct {
    const char* what;
    Places places;
    std::vector<float> x;
    float pitch;
    std::vector<bool> starts;
  } cases[] = {
      // "IN THE": a space stands between N (1) and T (3), whatever the spacing or pitch.
      {"a space between",
       {0, 1, 3, 4, 5},
       {0, 22, 66, 88, 110},
       22,
       {false, false, true, false, false}},
      {"no stored size",
       {0, 1, 3, 4, 5},
       {0, 22, 66, 88, 110},
       0,
       {false, false, true, false, false}},
      {"shrunk board", {0, 1, 3}, {0, 15, 45}, 22, {false, false, true}},
      // Punctuation is a letter of its word: "GOD, AND" is two words.
      {"punctuation",
       {0, 1, 2, 3, 5},
       {0, 22, 44, 66, 120},
       22,
       {false, false, false, false, true}},
      // A hyphen mark ends a row with the place of the letter it moved on.
      {"a hyphen mark", {7, 8, 9}, {0, 22, 37}, 22, {false, false, false}},
      {"a place unknown: the pitch decides",
       {0, std::nullopt, 5},
       {0, 22, 66},
       22,
       {false, false, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(wordStarts(c.places, c.x, c.pitch), c.starts) << c.what;
}

TEST(LetterGather, PackedRowsAreCentredWithEveryWordGap) {
  const struct {
    const char* what;
    std::vector<bool> starts;
    std::vector<float> target;
  } cases[] = {
      {"one letter", {false}, {0}},
      {"one word", {false, false, false, false, false}, {-40, -20, 0, 20, 40}},
      {"two letters", {false, false}, {-10, 10}},
      {"a word start", {false, false, false, true}, {-40, -20, 0, 40}},
      {"two words of one letter", {false, true}, {-20, 20}},
      {"word starts on either side",
       {false, true, false, false, false, true},
       {-70, -30, -10, 10, 30, 70}},
  };
  for (const auto& c : cases) EXPECT_EQ(packRow(c.starts), c.target) << c.what;
}

TEST(LetterGather, TheSizeSettlesAt22FromEitherSide) {
  const std::pair<float, float> cases[] = {{30, 29}, {23, 22},    {16, 17},   {21, 22},
                                           {22, 22}, {22.5f, 22}, {21.4f, 22}};
  for (auto [from, to] : cases) EXPECT_EQ(sizeStep(from), to) << from;
}

TEST(LetterGather, LettersAndRowsMoveAfterTheDelayAndArriveTogether) {
  EXPECT_EQ(gatherProgress(0), 0);
  EXPECT_EQ(gatherProgress(kGatherDelay), 0);
  EXPECT_FLOAT_EQ(gatherProgress(kGatherDelay + kGatherSeconds / 2), 0.5f);
  EXPECT_EQ(gatherProgress(kGatherDelay + kGatherSeconds), 1);
  EXPECT_EQ(gatherProgress(60), 1);
  float last = 0;
  for (float t = 0; t < 2; t += 0.01f) {
    EXPECT_GE(gatherProgress(t), last) << t;
    last = gatherProgress(t);
  }
  EXPECT_EQ(between(300, 250, 0), 300);
  EXPECT_EQ(between(300, 250, 0.5f), 275);
  EXPECT_EQ(between(300, 250, 1), 250);
  EXPECT_EQ(rowTarget(0), 250);
  EXPECT_EQ(rowTarget(2), 190);
}

}  // namespace
}  // namespace lq::progress::gather
