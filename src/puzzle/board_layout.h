#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace lq::puzzle {

enum class PlacedKind { ShownField, HiddenField, ClueField, HyphenMark };

// One thing the layout places: offsets from the template field's own position, x growing
// to the right, y 0 on the first row and falling by a tenth of the canvas height per row.
struct PlacedItem {
  PlacedKind kind = PlacedKind::ShownField;
  std::size_t position = 0;  // index of the character in the quote (spaces counted)
  float x = 0;
  float y = 0;
  friend bool operator==(const PlacedItem&, const PlacedItem&) = default;
};

struct RowMetrics {
  float canvasWidth = 0;
  float canvasHeight = 0;
  float xChange = 22;  // pitch
  int sizeOfChar = 22;
};

struct BoardLayout {
  // Everything that stays placed, in the order the layout created it: a field, then its
  // clue field, with hyphen marks where rows were closed.
  std::vector<PlacedItem> items;
  float height = 0;  // offset of the last row from the first
  std::size_t fieldCount = 0;
  std::size_t clueCount = 0;
};

inline constexpr float kRowStartX = 15;

// The narrowest canvas on which every row holds two characters.
float minimumCanvasWidth(float xChange, int sizeOfChar);

// Wraps the redacted quote into rows. Letters of one word stand one pitch apart; words
// are 2 pitches + 10 apart; a word that does not fit moves to the next row, and a word
// longer than a row is split with a hyphen mark. Every non-space character gets exactly
// one field, for any canvas: on a canvas too narrow for two characters a row holds one
// and no hyphen is drawn.
// A '*' is a hidden letter, except where `correct` (the quote's own characters, when
// given) has a '*' too: an asterisk of the quote is shown, as punctuation always is, since
// no key could ever type it.
BoardLayout layoutBoard(std::u32string_view redacted, const RowMetrics& metrics,
                        std::u32string_view correct = {});

}  // namespace lq::puzzle
