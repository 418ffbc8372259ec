/*
 * Measures the text and keyboard of a level for the lint rules. Text is cut into normalised words,
 * which are then filtered by length and by a list of function words for the language. The end of a
 * quote is judged after its closing marks are stripped, and an author line is split from its end
 * into book, chapter and verse. The key counts come from the distinct letters of the quote and the
 * settings of the level. The functions keep no state, so they can be called in any order.
 */
#include "content/lint_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "content/text_rules.h"
#include "platform/utf8.h"

namespace lq::content::lint {

namespace {

constexpr int kLetterKeys = 26;

// Covers ASCII letters alone and does not depend on the locale; words() handles the Spanish
// letters separately.
bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The Spanish letters beyond a-z, lower-cased; 0 for any other code point.
char32_t spanishLower(char32_t c) {
  switch (c) {
    case U'\u00E1':
    case U'\u00C1':
      return U'\u00E1';  // á
    case U'\u00E9':
    case U'\u00C9':
      return U'\u00E9';  // é
    case U'\u00ED':
    case U'\u00CD':
      return U'\u00ED';  // í
    case U'\u00F3':
    case U'\u00D3':
      return U'\u00F3';  // ó
    case U'\u00FA':
    case U'\u00DA':
      return U'\u00FA';  // ú
    case U'\u00FC':
    case U'\u00DC':
      return U'\u00FC';  // ü
    case U'\u00F1':
    case U'\u00D1':
      return U'\u00F1';  // ñ
    default:
      return 0;
  }
}

// Sets `length` to the bytes to skip, and only when it returns true. Otherwise the caller's value
// stands, and words() still uses it to move on.
bool isApostrophe(std::string_view text, std::size_t at, std::size_t& length) {
  if (text[at] == '\'') {
    length = 1;
    return true;
  }
  if (text.substr(at, 3) == "\xE2\x80\x99") {  // right single quotation mark
    length = 3;
    return true;
  }
  return false;
}

// Function words: common English ones and the forms of the old translation that do the
// same work. A quote that shares only these with another shares no meaning with it.
constexpr std::string_view kFunctionWords[] = {
    "the", "and", "for", "that", "this", "with", "from", "unto", "into", "upon", "thee", "thou",
    "thy", "thine", "you", "your", "yours", "his", "her", "hers", "him", "they", "them", "their",
    "our", "ours", "who", "whom", "whose", "which", "what", "when", "where", "whence", "why", "how",
    "not", "nor", "but", "yet", "all", "are", "was", "were", "been", "being", "has", "have", "had",
    "hath", "hast", "doth", "dost", "shall", "shalt", "will", "wilt", "would", "should", "may",
    "might", "can", "could", "must", "art", "also", "even", "then", "than", "there", "here",
    "these", "those", "such", "any", "every", "each", "one", "out", "over", "under", "after",
    "before", "about", "against", "among", "because", "neither", "either", "let", "now", "more",
    "most", "own", "same", "very", "too", "ever", "thereof", "therefore", "wherefore", "whereby",
    "therein", "saith", "said", "say", "ye", "she", "its", "itself", "myself", "himself",
    "themselves", "thyself", "yourselves", "did", "do", "does", "shew", "thus", "hither", "thither",
    "o",
    // The names of God and the closing amen stand in so many verses that sharing them
    // makes two quotes no more alike.
    "lord", "lords", "god", "jesus", "christ", "amen"};

// The same for the Reina-Valera 1909: articles, pronouns, prepositions, conjunctions, the
// common verbs of being and having, the old forms (empero, aqueste, vosotros) and the names
// of God, written as words() gives them.
constexpr std::string_view kSpanishFunctionWords[] = {
    "los", "las", "del", "una", "uno", "unos", "unas", "que", "qu\u00E9", "por", "para", "con",
    "otro", "otra", "otros", "otras", "sin", "sobre", "entre", "hasta", "desde", "hacia", "contra",
    "ante", "bajo", "tras", "mas", "m\u00E1s", "pero", "empero", "porque", "pues", "como",
    "c\u00F3mo", "cuando", "donde", "adonde", "aunque", "sino", "tambi\u00E9n", "tampoco",
    "as\u00ED", "muy", "tan", "tanto", "todo", "toda", "todos", "todas", "cual", "cuales", "quien",
    "qui\u00E9n", "quienes", "cuyo", "cuya", "este", "esta", "esto", "estos", "estas", "\u00E9ste",
    "\u00E9sta", "ese", "esa", "eso", "esos", "esas", "aquel", "aquella", "aquello", "aquellos",
    "aquellas", "aqueste", "\u00E9l", "ella", "ellos", "ellas", "nos", "nosotros", "vosotros",
    "les", "mis", "tus", "sus", "m\u00EDo", "m\u00EDa", "m\u00EDos", "m\u00EDas", "tuyo", "tuya",
    "suyo", "suya", "nuestro", "nuestra", "nuestros", "nuestras", "vuestro", "vuestra", "vuestros",
    "vuestras", "t\u00FA", "m\u00ED", "ti", "mismo", "misma", "ser", "es", "son", "era", "eran",
    "fu\u00E9", "fue", "fueron", "ser\u00E1", "ser\u00E1n", "est\u00E1", "est\u00E1n", "estaba",
    "hay", "han", "has", "hab\u00EDa", "haber", "he", "hemos", "sea", "sean", "dijo", "dice",
    "dicho", "aqu\u00ED", "all\u00ED", "ahora", "luego", "entonces", "nunca", "siempre", "tambien",
    "oh",
    // The names of God and the closing amen, as in English.
    "dios", "jehov\u00E1", "se\u00F1or", "jes\u00FAs", "cristo", "jesucristo", "jah", "am\u00E9n"};

// Compares exactly, so `w` must be lower-cased with its accents kept, as words() gives it.
bool isFunctionWord(std::string_view w, Language language) {
  if (language == Language::Spanish) {
    return std::find(std::begin(kSpanishFunctionWords), std::end(kSpanishFunctionWords), w) !=
           std::end(kSpanishFunctionWords);
  }
  return std::find(std::begin(kFunctionWords), std::end(kFunctionWords), w) !=
         std::end(kFunctionWords);
}

// Closing quote marks and brackets, as UTF-8.
constexpr std::array<std::string_view, 7> kClosing = {
    "'", "\"", ")", "]", "\xE2\x80\x99", "\xE2\x80\x9D", "\xC2\xBB"};

std::string_view withoutClosing(std::string_view text) {
  // Marks can be nested in any order, so passes repeat until one strips nothing. For `end.")` the
  // first pass takes the bracket, the second the quote mark, and the third finds the full stop and
  // ends the loop.
  bool stripped = true;
  while (stripped && !text.empty()) {
    stripped = false;
    for (std::string_view c : kClosing) {
      if (text.ends_with(c)) {
        text.remove_suffix(c.size());
        stripped = true;
      }
    }
  }
  return text;
}

// Gives 0 for anything but a whole positive number, so "2-3", "0", an empty text and a number too
// large for int all read as 0.
int number(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value <= 0) return 0;
  return value;
}

}  // namespace

// Builds one word at a time and closes it at a separator. In "God's word" the apostrophe adds
// nothing but does not close the word, so "gods" comes out at the space and "word" after the loop.
std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::string current;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    char32_t c = 0;
    if (isLetter(text[i])) {
      current += lower(text[i]);
    } else if (static_cast<unsigned char>(text[i]) >= 0x80) {
      // The whole sequence is decoded and skipped at once; stepping by single bytes would test the
      // middle of a character as if it were a new one.
      length = utf8::decodeAt(text, i, c);
      if (const char32_t letter = spanishLower(c)) {
        utf8::append(current, letter);
      } else if (!isApostrophe(text, i, length)) {
        if (!current.empty()) out.push_back(std::move(current));
        // A moved-from string has an unspecified value, so it is cleared before the next word
        // starts. The check for an empty word above keeps a run of separators from yielding empty
        // words.
        current.clear();
      }
    } else if (!isApostrophe(text, i, length)) {
      if (!current.empty()) out.push_back(std::move(current));
      current.clear();
    }
    i += length;
  }
  if (!current.empty()) out.push_back(std::move(current));
  return out;
}

std::size_t letterCount(std::string_view word) {
  return utf8::length(word);
}

// Length is counted in letters, not bytes: a two-letter word with an accent takes three bytes in
// UTF-8 but is still too short.
bool isContentWord(std::string_view word, Language language) {
  return letterCount(word) >= 3 && !isFunctionWord(word, language);
}

// The set drops repeats and sorts the words, and the shared-words rule relies on both when it
// intersects two quotes.
std::set<std::string> contentWords(std::string_view text, Language language) {
  std::set<std::string> out;
  for (std::string& w : words(text)) {
    if (isContentWord(w, language)) out.insert(std::move(w));
  }
  return out;
}

// A text that is empty, or holds nothing but closing marks, does not end a sentence.
bool endsSentence(std::string_view text) {
  const std::string_view body = withoutClosing(text);
  return !body.empty() && (body.back() == '.' || body.back() == '!' || body.back() == '?');
}

std::string finalMark(std::string_view text) {
  const std::string_view body = withoutClosing(text);
  // Must come before the step back from the last byte, since size() - 1 would wrap around on an
  // empty text.
  if (body.empty()) return {};
  // The last code point, whole.
  std::size_t start = body.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(body[start]) & 0xC0) == 0x80) --start;
  return std::string(body.substr(start));
}

// Splits at the last space, so a book name may hold spaces: "1 John 4:8" gives the book "1 John",
// chapter 4 and verse 8. A line without a colon in its last word, such as "Psalm 23", gives
// nothing.
std::optional<Citation> parseCitation(std::string_view author) {
  const std::size_t space = author.rfind(' ');
  if (space == std::string_view::npos || space == 0) return std::nullopt;
  const std::string_view numbers = author.substr(space + 1);
  const std::size_t colon = numbers.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  Citation c{std::string(author.substr(0, space)), number(numbers.substr(0, colon)),
             number(numbers.substr(colon + 1))};
  // A range such as "4:8-9" ends here, because its verse part reads as 0.
  if (c.chapter == 0 || c.verse == 0) return std::nullopt;
  return c;
}

// Starts from all 26 keys and takes away those of shown letters and the further disabled ones.
// With 10 distinct letters, 4 hidden and 5 further keys disabled, 6 letters are shown and 26 - 6 -
// 5 = 15 keys remain.
int keysOffered(const Level& level) {
  if (!level.disableApparentKeys) return kLetterKeys;
  const int letters = distinctLetters(utf8::decode(level.quote));
  const int hidden = std::clamp(level.redactNum, 0, letters);
  const int absent = kLetterKeys - letters;
  const int shown = letters - hidden;
  // The clamp limits the further keys to letters absent from the quote, so the keys of the hidden
  // letters stay on offer.
  return kLetterKeys - shown - std::clamp(level.noOfFurtherKeysToDisable, 0, absent);
}

// Uses the same clamp on hidden letters as keysOffered, so the two counts agree: 15 keys with 4
// hidden letters leave 11 spare. When apparent keys stay enabled, the keys of shown letters count
// as spare too: 26 - 4 = 22.
int spareKeys(const Level& level) {
  const int letters = distinctLetters(utf8::decode(level.quote));
  return keysOffered(level) - std::clamp(level.redactNum, 0, letters);
}

}  // namespace lq::content::lint
