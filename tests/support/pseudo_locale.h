#pragma once
// Test languages made from the catalogue's template (po/lumenquill.pot): a pseudo-language
// whose every text is some 40 % longer and marked with accented letters the fonts have, and
// the tools to tell a catalogued text from a literal the catalogue never saw.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalog.h"
#include "platform/language.h"
#include "platform/tr.h"

namespace lq::testing {

// One message of a .pot file: its context (empty if none), its msgid and plural.
struct PotMessage {
  std::string context;
  std::string msgid;
  std::string plural;
};

inline std::string unquotePo(std::string_view line) {
  const std::size_t a = line.find('"');
  const std::size_t b = line.rfind('"');
  std::string out;
  if (a == std::string_view::npos || b <= a) return out;
  for (std::size_t i = a + 1; i < b; ++i) {
    if (line[i] != '\\' || i + 1 >= b) {
      out.push_back(line[i]);
      continue;
    }
    const char e = line[++i];
    out.push_back(e == 'n' ? '\n' : e == 't' ? '\t' : e);
  }
  return out;
}

inline std::vector<PotMessage> readPot(const std::string& path) {
  std::ifstream in(path);
  std::vector<PotMessage> out;
  PotMessage cur;
  std::string* field = nullptr;
  bool any = false;
  const auto flush = [&] {
    if (any && !cur.msgid.empty()) out.push_back(cur);
    cur = {};
    any = false;
    field = nullptr;
  };
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("msgctxt ", 0) == 0) {
      flush();
      field = &cur.context;
    } else if (line.rfind("msgid_plural ", 0) == 0) {
      field = &cur.plural;
    } else if (line.rfind("msgid ", 0) == 0) {
      // A msgid right after its msgctxt belongs to the same message.
      if (cur.context.empty() || any) flush();
      field = &cur.msgid;
      any = true;
    } else if (line.rfind("msgstr", 0) == 0) {
      field = nullptr;
      continue;
    } else if (!line.empty() && line[0] == '"') {
      if (field) *field += unquotePo(line);
      continue;
    } else {
      continue;
    }
    if (field) *field = unquotePo(line);
  }
  flush();
  return out;
}

// The accented letters the game's fonts carry for Spanish; the pseudo-language writes with
// them so a lengthened text is easy to tell from an English literal.
inline std::string_view pseudoVowel(char c) {
  switch (c) {
    case 'a':
      return "\u00e1";
    case 'e':
      return "\u00e9";
    case 'i':
      return "\u00ed";
    case 'o':
      return "\u00f3";
    case 'u':
      return "\u00fa";
    case 'n':
      return "\u00f1";
    case 'A':
      return "\u00c1";
    case 'E':
      return "\u00c9";
    case 'I':
      return "\u00cd";
    case 'O':
      return "\u00d3";
    case 'U':
      return "\u00da";
    case 'N':
      return "\u00d1";
    default:
      return {};
  }
}

inline bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Every word some 40 % longer (at least one letter more), its vowels accented; placeholders
// ("{}"), tags ("<b>"), digits and punctuation stay as they are.
inline std::string pseudoText(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '{' || s[i] == '<') {
      const std::size_t end = s.find(s[i] == '{' ? '}' : '>', i);
      if (end != std::string_view::npos) {
        out.append(s.substr(i, end + 1 - i));
        i = end + 1;
        continue;
      }
    }
    if (!isAsciiLetter(s[i])) {
      out.push_back(s[i++]);
      continue;
    }
    std::size_t end = i;
    while (end < s.size() && isAsciiLetter(s[end])) ++end;
    const std::string_view word = s.substr(i, end - i);
    for (char c : word) {
      const std::string_view v = pseudoVowel(c);
      if (v.empty())
        out.push_back(c);
      else
        out.append(v);
    }
    const std::size_t extra = (word.size() * 2 + 4) / 5;  // 40 %, rounded up
    static constexpr std::string_view kPad[] = {"\u00e1", "\u00e9", "\u00ed", "\u00f3", "\u00fa"};
    for (std::size_t k = 0; k < extra; ++k) out.append(kPad[k % 5]);
    i = end;
  }
  return out;
}

inline Catalog pseudoCatalog(const std::string& potPath = "po/lumenquill.pot") {
  Catalog c;
  for (const PotMessage& m : readPot(potPath)) {
    std::string key = m.context.empty() ? m.msgid : m.context + '\x04' + m.msgid;
    std::string value = pseudoText(m.msgid);
    if (!m.plural.empty()) value += std::string(1, '\0') + pseudoText(m.plural);
    c.add(std::move(key), std::move(value));
  }
  return c;
}

// The three languages the screens are checked in.
enum class TestLocale : std::uint8_t { English, Spanish, Pseudo };

inline const char* localeName(TestLocale l) {
  return l == TestLocale::English ? "English" : l == TestLocale::Spanish ? "Spanish" : "Pseudo";
}

// Speaks `locale` while it lives, English again after.
class LocaleScope {
 public:
  explicit LocaleScope(TestLocale locale) {
    if (locale == TestLocale::Pseudo) {
      pseudo_ = pseudoCatalog();
      i18n::useCatalogForTesting(&pseudo_);
    }
    i18n::setLanguage(locale == TestLocale::Spanish ? Language::Spanish : Language::English);
  }
  ~LocaleScope() {
    i18n::useCatalogForTesting(nullptr);
    i18n::setLanguage(Language::English);
  }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

 private:
  Catalog pseudo_;
};

}  // namespace lq::testing
