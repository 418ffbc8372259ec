#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/plural_forms.h"

namespace lq {

// One language's messages, as msgfmt compiles a .po file (the GNU .mo layout): each
// English source text (with its context, when one word needs two translations) maps to
// its translation, or to one translation per plural form.
class Catalog {
 public:
  Catalog() = default;

  // Reads a compiled catalogue. Bad bytes give nullopt and `error` says why; the game
  // then keeps to the English source texts.
  static std::optional<Catalog> fromMo(std::span<const unsigned char> bytes,
                                       std::string* error = nullptr);

  // Adds a message the way a .mo holds it: `key` is the msgid, or "context\x04msgid";
  // `value` is the translation, plural forms separated by '\0'.
  void add(std::string key, std::string value);
  void setPluralForms(PluralForms forms) { plural_ = std::move(forms); }

  // The translation, or nullptr when the catalogue has none (an untranslated message is
  // shown in English).
  const std::string* find(std::string_view msgid) const;
  const std::string* find(std::string_view context, std::string_view msgid) const;
  // The plural form for `n`; nullopt when the message is missing.
  std::optional<std::string_view> findPlural(std::string_view context, std::string_view msgid,
                                             std::uint64_t n) const;

  std::size_t size() const { return messages_.size(); }
  template <class Fn>
  void forEach(Fn&& fn) const {
    for (const auto& [k, v] : messages_) fn(k, v);
  }

 private:
  std::unordered_map<std::string, std::string> messages_;
  PluralForms plural_;
};

}  // namespace lq
