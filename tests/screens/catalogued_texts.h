#pragma once
// Whether a drawn text came from the catalogue: in the pseudo-language every catalogued word
// carries an accented letter, so a word without one is either the book's or a literal.
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "content/chapter.h"
#include "platform/draw_list.h"

namespace lq::screens::catalogued {

// Words split at spaces and punctuation; bytes of accented letters stay inside a word.
inline std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || std::isalnum(u) != 0 || c == '\'') {
      cur.push_back(c);
    } else if (!cur.empty()) {
      out.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

inline bool pseudoMarked(const std::string& word) {
  for (char c : word)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

inline bool hasLetter(const std::string& word) {
  for (char c : word)
    if (std::isalpha(static_cast<unsigned char>(c)) != 0) return true;
  return false;
}

// The words of the book: quotes, their authors and intros are content, not texts of the
// game, and stay as the book has them.
inline std::set<std::string> bookWords(const content::Content& book) {
  std::set<std::string> w;
  for (const content::Chapter& c : book.chapters) {
    w.insert(c.theme);
    for (const content::Level& l : c.levels)
      for (const std::string* s : {&l.quote, &l.author, &l.intro})
        for (std::string& word : wordsOf(*s)) {
          // The completed panel shows a quote in capitals.
          std::string upper = word;
          for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
          w.insert(std::move(upper));
          w.insert(std::move(word));
        }
  }
  return w;
}

// Fails for every text of the frame with a word that no catalogued text gave.
inline void expectEveryTextCatalogued(const DrawList& frame, const std::set<std::string>& book,
                                      const std::string& where) {
  // Languages are named in themselves, whatever the game speaks.
  static const std::set<std::string> kOwnNames = {"English"};
  for (const DrawItem& item : frame.items) {
    const auto* t = std::get_if<TextDraw>(&item);
    if (!t) continue;
    const std::string text = t->plain();
    for (const std::string& word : wordsOf(text)) {
      if (word.size() < 2 || !hasLetter(word) || pseudoMarked(word)) continue;
      if (book.count(word) != 0 || kOwnNames.count(word) != 0) continue;
      ADD_FAILURE() << where << ": \"" << text << "\" has \"" << word
                    << "\", which no catalogued text gave";
      break;
    }
  }
}

}  // namespace lq::screens::catalogued
