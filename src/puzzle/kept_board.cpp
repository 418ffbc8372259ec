/*
 * Turns an unsolved board into one line of text and back, and rebuilds the redaction from its
 * hidden places. Reading checks from the outside in: form, level, quote, places, states, then
 * agreement between linked places, and it returns at the first check that fails. The result's
 * board is set only after the last check, so a caller never receives a half-checked one.
 */
#include "puzzle/kept_board.h"

#include <array>
#include <charconv>
#include <map>

#include "platform/utf8.h"
#include "puzzle/letters.h"

namespace lq::puzzle {

namespace {

constexpr std::string_view kVersion = "1";

// Empty pieces are kept: "a,,b" gives three and an empty text gives one empty piece, so the count
// of parts shows whether a separator is missing. The pieces are views into s and must not outlive
// it.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = s.find(sep, from);
    out.push_back(
        s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

template <class T>
std::optional<T> number(std::string_view s, int base = 10) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // The whole text must be the number: "12x", an empty text and a value too large for T all give
  // nullopt.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

bool validState(char32_t c) {
  return c == static_cast<char32_t>(kKeptEmpty) || c == static_cast<char32_t>(kKeptLocked) ||
         isKeyLetter(c);
}

}  // namespace

std::uint32_t quoteCheck(std::u32string_view corText) {
  std::uint32_t h = 2166136261u;
  for (char32_t c : corText) {
    // Each code point goes in as four bytes, lowest first. Stored boards carry the result, so
    // another order would make them all read as kept for a changed quote.
    for (int shift = 0; shift < 32; shift += 8) {
      h ^= (static_cast<std::uint32_t>(c) >> shift) & 0xffu;
      h *= 16777619u;
    }
  }
  return h;
}

std::string encodeKeptBoard(const KeptBoard& board) {
  std::string out(kVersion);
  out += '|' + std::to_string(board.level) + '|';
  // Eight hex digits hold any 32-bit value, so the conversion cannot run out of room and ec needs
  // no test.
  std::array<char, 8> hex{};
  const auto [end, ec] = std::to_chars(hex.data(), hex.data() + hex.size(), board.check, 16);
  out.append(hex.data(), end);
  out += '|';
  for (std::size_t i = 0; i < board.hidden.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(board.hidden[i]);
  }
  out += '|';
  out += board.states;
  return out;
}

KeptBoardRead readKeptBoard(std::string_view stored, std::int32_t level,
                            std::u32string_view corText) {
  KeptBoardRead r;
  if (stored.empty()) return r;
  const auto parts = split(stored, '|');
  if (parts.size() != 5 || parts[0] != kVersion) {
    r.problem = "it is not a kept board";
    return r;
  }
  const auto storedLevel = number<std::int32_t>(parts[1]);
  const auto check = number<std::uint32_t>(parts[2], 16);
  if (!storedLevel || !check) {
    r.problem = "its level or check is damaged";
    return r;
  }
  if (*storedLevel != level) return r;  // another level's board: not this one's to drop
  if (*check != quoteCheck(corText)) {
    r.problem = "the quote has changed";
    return r;
  }
  KeptBoard b;
  b.level = *storedLevel;
  b.check = *check;
  b.states = std::string(parts[4]);
  // Splitting an empty list would give one empty piece, which is no number. Skipping it leaves
  // hidden empty, and the test after the loop refuses that.
  if (!parts[3].empty()) {
    for (std::string_view p : split(parts[3], ',')) {
      const auto at = number<std::size_t>(p);
      // Places must rise strictly, so "5,2" and "3,3" are both refused; the count of hidden
      // letters further down relies on each place being listed once.
      if (!at || *at >= corText.size() || !isLetter(corText[*at]) ||
          (!b.hidden.empty() && *at <= b.hidden.back())) {
        r.problem = "its hidden places do not fit the quote";
        return r;
      }
      b.hidden.push_back(*at);
    }
  }
  const std::u32string states = utf8::decode(b.states);
  // States are counted in characters, not bytes, because 'Ñ' takes two bytes in UTF-8.
  if (b.hidden.empty() || !utf8::isValid(b.states) || states.size() != b.hidden.size()) {
    r.problem = "its letters do not match its hidden places";
    return r;
  }
  // Every place of a hidden letter is hidden, and linked places show the same thing.
  std::map<char32_t, char32_t> shown;  // what each hidden key letter shows
  LetterSet hidden;
  for (std::size_t i = 0; i < b.hidden.size(); ++i) {
    const char32_t letter = keyLetter(corText[b.hidden[i]]);
    const char32_t state = states[i];
    char32_t& seen = shown[letter];
    // A first lookup in the map creates a zero entry, so seen is compared only once the letter is
    // in hidden. For "ANNA" with places 0 and 3 and states "A.", the second A shows '.' against
    // 'A' and the board is refused.
    if (!validState(state) || (hidden.contains(letter) && seen != state)) {
      r.problem = "its letters are damaged";
      return r;
    }
    hidden.insert(letter);
    seen = state;
  }
  std::size_t count = 0;
  for (char32_t c : corText) {
    if (hidden.contains(c)) ++count;
  }
  // For "ANNA" with only place 0 hidden, the count is 2 against 1 place: the last A would give the
  // answer away.
  if (count != b.hidden.size()) {
    r.problem = "a hidden letter is shown elsewhere";
    return r;
  }
  r.board = std::move(b);
  return r;
}

Redaction redactionOf(std::u32string_view corText, const std::vector<std::size_t>& hidden) {
  Redaction r;
  r.corText = std::u32string(corText);
  r.Redactedtext = r.corText;
  for (char32_t c : r.corText) {
    if (isLetter(c)) {
      ++r.lengthOfQuote;
      r.allText.insert(c);
    }
  }
  for (std::size_t at : hidden) {
    // Unfit places are passed over rather than trusted. The test reads corText, not the masked
    // copy, so a place listed twice would count twice in redactednum.
    if (at >= r.Redactedtext.size() || !isLetter(r.corText[at])) continue;
    r.hiddenText.insert(r.corText[at]);
    r.Redactedtext[at] = kMasked;
    ++r.redactednum;
  }
  return r;
}

}  // namespace lq::puzzle
