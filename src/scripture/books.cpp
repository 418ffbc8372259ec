/*
 * Translates between a book's name and its place in the canon, for English and Spanish. Two tables
 * of equal length share one order, so an index found in one language names the same book in the
 * other. The functions without a language serve English, and the ones that take a language pass
 * English on to them. The views returned point at string literals and stay valid for the whole
 * run.
 */
#include "scripture/books.h"

#include <array>

namespace lq::scripture {

namespace {

// The position in this table is the book's index elsewhere, including the verse keys of the King
// James text, so the order must not change. The array size rejects a surplus name, but a forgotten
// one would compile and leave an empty name at the end.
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

// In the order of kBooks.
constexpr std::array<std::string_view, kBookCount> kSpanishBooks = {
    "G\u00E9nesis",
    "\u00C9xodo",
    "Lev\u00EDtico",
    "N\u00FAmeros",
    "Deuteronomio",
    "Josu\u00E9",
    "Jueces",
    "Rut",
    "1 Samuel",
    "2 Samuel",
    "1 Reyes",
    "2 Reyes",
    "1 Cr\u00F3nicas",
    "2 Cr\u00F3nicas",
    "Esdras",
    "Nehem\u00EDas",
    "Ester",
    "Job",
    "Salmos",
    "Proverbios",
    "Eclesiast\u00E9s",
    "Cantares",
    "Isa\u00EDas",
    "Jerem\u00EDas",
    "Lamentaciones",
    "Ezequiel",
    "Daniel",
    "Oseas",
    "Joel",
    "Am\u00F3s",
    "Abd\u00EDas",
    "Jon\u00E1s",
    "Miqueas",
    "Nah\u00FAm",
    "Habacuc",
    "Sofon\u00EDas",
    "Hageo",
    "Zacar\u00EDas",
    "Malaqu\u00EDas",
    "Mateo",
    "Marcos",
    "Lucas",
    "Juan",
    "Hechos",
    "Romanos",
    "1 Corintios",
    "2 Corintios",
    "G\u00E1latas",
    "Efesios",
    "Filipenses",
    "Colosenses",
    "1 Tesalonicenses",
    "2 Tesalonicenses",
    "1 Timoteo",
    "2 Timoteo",
    "Tito",
    "Filem\u00F3n",
    "Hebreos",
    "Santiago",
    "1 Pedro",
    "2 Pedro",
    "1 Juan",
    "2 Juan",
    "3 Juan",
    "Judas",
    "Apocalipsis",
};

// Must match the place of "Psalms" in kBooks: Genesis is 0, Job 17, Psalms 18.
constexpr int kPsalms = 18;

}  // namespace

// The match is exact, including case and inner spaces: "1 Samuel" is found, "1 samuel" and
// "1Samuel" are not.
std::optional<int> bookIndex(std::string_view name) {
  if (name == "Psalm") return kPsalms;
  for (int i = 0; i < kBookCount; ++i) {
    if (kBooks[static_cast<std::size_t>(i)] == name) return i;
  }
  return std::nullopt;
}

std::string_view bookName(int index) {
  // at() throws std::out_of_range for an index past 65. A negative index throws too, since the
  // cast turns it into a huge number.
  return kBooks.at(static_cast<std::size_t>(index));
}

std::string_view citedBookName(int index) {
  return index == kPsalms ? std::string_view("Psalm") : bookName(index);
}

std::optional<int> bookIndex(std::string_view name, Language language) {
  if (language == Language::English) return bookIndex(name);
  // Names are compared byte by byte, so an accented letter must be the single composed character,
  // as in the table. There is no singular alias here: "Salmo" finds nothing.
  for (int i = 0; i < kBookCount; ++i) {
    if (kSpanishBooks[static_cast<std::size_t>(i)] == name) return i;
  }
  return std::nullopt;
}

std::string_view citedBookName(int index, Language language) {
  if (language == Language::English) return citedBookName(index);
  return kSpanishBooks.at(static_cast<std::size_t>(index));
}

}  // namespace lq::scripture
