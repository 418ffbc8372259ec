#pragma once

namespace lq::puzzle {

// The three letter sizes of the size buttons, and what each gives the layout.
struct LetterSize {
  int sizeOfChar = 22;         // font size; also the size term of the row fit test
  float xChange = 22;          // pitch: distance between letters of one word
  int widthOfInputField = 23;  // width given to every field
  friend bool operator==(const LetterSize&, const LetterSize&) = default;
};

inline constexpr int kDefaultSizeOfChar = 22;
// A stored size outside this range cannot be a font size anyone chose; it is held to it.
inline constexpr int kMinSizeOfChar = 8;
inline constexpr int kMaxSizeOfChar = 96;

// 16, 22 and 30 have their own pitch and width; any other size keeps its font size (held
// to the range above) with the pitch and width of 30.
LetterSize letterSizeFor(int storedSize);

// Whether a stored size had to be held to the range (worth an error line).
bool isOddLetterSize(int storedSize);

}  // namespace lq::puzzle
