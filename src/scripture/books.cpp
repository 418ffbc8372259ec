#include "scripture/books.h"

#include <array>

namespace lq::scripture {

namespace {

constexpr std::array<std::string_view, kBookCount> kBooks = {
    "Genesis",
    "Exodus",
    "Leviticus",
    "Numbers",
    "Deuteronomy",
    "Joshua",
    "Judges",
    "Ruth",
    "1 Samuel",
    "2 Samuel",
    "1 Kings",
    "2 Kings",
    "1 Chronicles",
    "2 Chronicles",
    "Ezra",
    "Nehemiah",
    "Esther",
    "Job",
    "Psalms",
    "Proverbs",
    "Ecclesiastes",
    "Song of Solomon",
    "Isaiah",
    "Jeremiah",
    "Lamentations",
    "Ezekiel",
    "Daniel",
    "Hosea",
    "Joel",
    "Amos",
    "Obadiah",
    "Jonah",
    "Micah",
    "Nahum",
    "Habakkuk",
    "Zephaniah",
    "Haggai",
    "Zechariah",
    "Malachi",
    "Matthew",
    "Mark",
    "Luke",
    "John",
    "Acts",
    "Romans",
    "1 Corinthians",
    "2 Corinthians",
    "Galatians",
    "Ephesians",
    "Philippians",
    "Colossians",
    "1 Thessalonians",
    "2 Thessalonians",
    "1 Timothy",
    "2 Timothy",
    "Titus",
    "Philemon",
    "Hebrews",
    "James",
    "1 Peter",
    "2 Peter",
    "1 John",
    "2 John",
    "3 John",
    "Jude",
    "Revelation",
};

constexpr int kPsalms = 18;

}  // namespace

std::optional<int> bookIndex(std::string_view name) {
  if (name == "Psalm") return kPsalms;
  for (int i = 0; i < kBookCount; ++i) {
    if (kBooks[static_cast<std::size_t>(i)] == name) return i;
  }
  return std::nullopt;
}

std::string_view bookName(int index) {
  return kBooks.at(static_cast<std::size_t>(index));
}

std::string_view citedBookName(int index) {
  return index == kPsalms ? std::string_view("Psalm") : bookName(index);
}

}  // namespace lq::scripture
