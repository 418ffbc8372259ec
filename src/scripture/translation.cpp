/*
 * Keeps the readable translations in a list of name and owner pairs, which packagedLibrary fills
 * and the verse check searches by the name in a level's source line.
 */
#include "scripture/translation.h"

#include "scripture/kjv_text.h"
#include "scripture/rv_text.h"
#include "scripture/web_text.h"

namespace lq::scripture {

void Library::add(std::string name, std::unique_ptr<Translation> translation) {
  entries_.emplace_back(std::move(name), std::move(translation));
}

// Names must match exactly, and the first entry added wins over a duplicate. The library keeps
// ownership of what it returns; an unknown name gives null.
Translation* Library::find(std::string_view name) const {
  for (const auto& [n, t] : entries_) {
    if (n == name) return t.get();
  }
  return nullptr;
}

std::string Library::names() const {
  std::string out;
  for (const auto& [n, t] : entries_) {
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out;
}

Library packagedLibrary() {
  Library library;
  library.add(std::string(kKingJames), std::make_unique<KjvText>());
  library.add(std::string(kWorldEnglish), std::make_unique<WebText>());
  library.add(std::string(kReinaValera), std::make_unique<ReinaValeraText>());
  return library;
}

}  // namespace lq::scripture
