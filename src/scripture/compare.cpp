/*
 * Checks a quote against the text it should repeat and describes the first difference in words.
 * Exact equality is tried first, then the looser comparison if the caller allows it. Only after
 * both fail are the strings split into words to find a place to report.
 */
#include "scripture/compare.h"

#include <fmt/format.h>

#include <vector>

namespace lq::scripture {

namespace {

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!s.empty()) {
    const std::size_t space = s.find(' ');
    // A space at the very front means a leading or doubled space, which yields no empty word.
    if (space != 0) out.push_back(s.substr(0, space));
    if (space == std::string_view::npos) break;
    s.remove_prefix(space + 1);
  }
  return out;
}

// The quote is the text with spaces added and nothing else.
bool equalButAddedSpaces(std::string_view quote, std::string_view text) {
  // Walks both strings at once: "in the" passes against "inthe", but "inthe" fails against "in
  // the".
  std::size_t t = 0;
  for (std::size_t q = 0; q < quote.size(); ++q) {
    if (t < text.size() && quote[q] == text[t]) {
      ++t;
    } else if (quote[q] != ' ') {
      return false;
    }
  }
  return t == text.size();
}

}  // namespace

std::optional<std::string> quoteDifference(std::string_view quote, std::string_view text,
                                           bool spacesMayBeMissing) {
  if (quote == text) return std::nullopt;
  if (spacesMayBeMissing && equalButAddedSpaces(quote, text)) return std::nullopt;

  const auto q = words(quote);
  const auto t = words(text);
  for (std::size_t i = 0; i < q.size() && i < t.size(); ++i) {
    if (q[i] != t[i]) {
      return fmt::format("word {} is \"{}\" where the text has \"{}\"", i + 1, q[i], t[i]);
    }
  }
  // All shared words agree here, so the shorter side ends early: "a b" against "a b c" stops after
  // word 2.
  if (q.size() < t.size()) {
    return fmt::format("the quote stops after word {}; the text goes on \"{}\"", q.size(),
                       t[q.size()]);
  }
  if (q.size() > t.size()) {
    return fmt::format("the text stops after word {}; the quote goes on \"{}\"", t.size(),
                       q[t.size()]);
  }
  // The words are the same, so only the spaces can differ, as in "a  b" against "a b".
  return std::string("the spacing differs from the text");
}

}  // namespace lq::scripture
