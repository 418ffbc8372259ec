#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "scripture/kjv_text.h"
#include "scripture/translation.h"

namespace lq::scripture {

// The verse as printed, from one verse of diatheke's output of the Reina-Valera 1909 module
// with its markup: every tag goes (<w savlm="..."> word tags with their Strong's numbers,
// the added words' <transChange>, chapter and paragraph marks), runs of spaces become one.
// The module's plain rendering cannot serve: it prints some Strong's numbers as text
// ("vida <H2416>,").
std::string reinaValeraText(std::string_view marked);

// Reads diatheke's output of the whole module, one verse a line under the SWORD library's
// English reference ("Psalms 23:1: <w ...>"), each verse as reinaValeraText gives it. Nothing
// when the output is not the sixty-six books in order.
std::optional<VerseMap> parseReinaValeraDump(std::string_view dump);

// The Reina-Valera 1909 of the sword-text-sparv package (module spaRV1909eb), read in one
// diatheke run. Its references name the books in Spanish.
class ReinaValeraText : public Translation {
 public:
  VerseLookup verse(const VerseRef& ref) override;
  Language language() const override { return Language::Spanish; }

 private:
  bool loaded_ = false;
  std::string failure_;
  VerseMap verses_;
};

}  // namespace lq::scripture
