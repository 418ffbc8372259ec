#pragma once
#include <bitset>
#include <string>

namespace lq::puzzle {

// The only characters the board ever hides: 'A' to 'Z' (after upper-casing).
constexpr bool isLetter(char32_t c) {
  return c >= U'A' && c <= U'Z';
}

// A set of the letters 'A'..'Z'. Anything else is never a member.
class LetterSet {
 public:
  bool contains(char32_t c) const { return isLetter(c) && bits_.test(c - U'A'); }
  void insert(char32_t c) {
    if (isLetter(c)) bits_.set(c - U'A');
  }
  int size() const { return static_cast<int>(bits_.count()); }
  bool empty() const { return bits_.none(); }
  // The members in alphabetical order, as text ("EHT").
  std::string letters() const;

  friend bool operator==(const LetterSet&, const LetterSet&) = default;

 private:
  std::bitset<26> bits_;
};

// The clue letter shown under a hidden letter: the code shifted by `shift`, upper-cased,
// with no wrap-around past 'Z' (so 'Z' + 1 is '['). A shift that leaves the code-point
// range shows U+FFFD rather than garbage.
char32_t clueLetter(char32_t correct, int shift);

}  // namespace lq::puzzle
