#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/redaction.h"

namespace lq::puzzle {

// What one hidden position of an unsolved board shows.
inline constexpr char kKeptEmpty = '.';
inline constexpr char kKeptLocked = '#';  // a hint's letter: shows the right one, locked

// An unsolved board as it is kept between runs: which positions of the quote are hidden
// and what each shows (a typed key letter 'A'..'Z' or 'Ñ', kKeptEmpty, kKeptLocked), one
// UTF-8 character per place. The quote's check value tells a board kept for other words
// from one kept for these.
struct KeptBoard {
  std::int32_t level = 0;
  std::uint32_t check = 0;
  std::vector<std::size_t> hidden;  // ascending positions, spaces counted
  std::string states;               // one per hidden position

  friend bool operator==(const KeptBoard&, const KeptBoard&) = default;
};

// A check value over the board's text (FNV-1a over its code points).
std::uint32_t quoteCheck(std::u32string_view corText);

// "1|level|check|p,p,p|states"
std::string encodeKeptBoard(const KeptBoard& board);

struct KeptBoardRead {
  std::optional<KeptBoard> board;  // a board that fits this level
  std::string problem;             // why a stored board does not fit (empty: none stored,
                                   // or one kept for another level of the chapter)
};

// Reads a stored board for `level` with this text. A board for another level is left
// alone (no board, no problem); one for this level that does not fit it (other words,
// positions that are not letters, a hidden letter half shown, linked places that
// disagree, damaged text) is a problem.
KeptBoardRead readKeptBoard(std::string_view stored, std::int32_t level,
                            std::u32string_view corText);

// The redaction a kept board stands for.
Redaction redactionOf(std::u32string_view corText, const std::vector<std::size_t>& hidden);

}  // namespace lq::puzzle
