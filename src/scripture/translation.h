#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"
#include "scripture/reference.h"

namespace lq::scripture {

struct VerseLookup {
  enum class Status {
    Found,        // `text` is the verse as printed
    NoSuchVerse,  // the translation has no verse of that reference
    Unavailable,  // the text cannot be read at all; `text` says why and what to install
  };
  Status status = Status::NoSuchVerse;
  std::string text;
};

// One translation's text, verse by verse.
class Translation {
 public:
  virtual ~Translation() = default;
  virtual VerseLookup verse(const VerseRef& ref) = 0;
  // True when the text as read has lost spaces that its markup stood for ("only bornSon"),
  // so a quote may hold a space where the text has none, and nothing else may differ.
  virtual bool losesSpaces() const { return false; }
  // The language of the text, whose book names a level's references use.
  virtual Language language() const { return Language::English; }
};

// The translations the check can read, by the name a level's source gives them.
class Library {
 public:
  void add(std::string name, std::unique_ptr<Translation> translation);
  Translation* find(std::string_view name) const;
  // "King James Version, World English Bible": for messages.
  std::string names() const;

 private:
  std::vector<std::pair<std::string, std::unique_ptr<Translation>>> entries_;
};

inline constexpr std::string_view kKingJames = "King James Version";
inline constexpr std::string_view kWorldEnglish = "World English Bible";
inline constexpr std::string_view kReinaValera = "Reina-Valera 1909";

// The King James Version through the `bible` program (Debian bible-kjv, bible-kjv-text),
// the World English Bible and the Reina-Valera 1909 through `diatheke` (Debian diatheke,
// sword-text-web, sword-text-sparv). Each is read only when a level first asks for it.
Library packagedLibrary();

}  // namespace lq::scripture
