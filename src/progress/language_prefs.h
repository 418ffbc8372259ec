#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/language.h"
#include "platform/prefs.h"
#include "progress/pref_keys.h"

// Progress kept apart for each language. A book's progress — every chapter's completion
// string, lock, bookmarks and kept board, the player level and experience counted from
// them, and the time on the unsolved boards — belongs to the book it was made in: a
// chapter done in English is not done in Spanish. Everything else is the player's, in any
// language: coins, hints and their stock, the one-time rewards (so none is paid twice),
// settings, the daily quote and the statistics, the screen flow and guidance.
namespace lq::progress {

// True for a key whose value is kept per language (by its English name).
bool isPerLanguage(std::string_view key);

// The name a key is stored under for `language`. English keeps every key as it has always
// been spelled (stored files rely on it); in another language a per-language key takes the
// language's code after an underscore ("mindlevel_es"); shared keys never change.
std::string languageKey(std::string_view key, Language language);

// The catalogue entry of a per-language key in another language's spelling
// ("mindlevel_es" is a text, as "mindlevel" is), or nullptr.
const keys::KeyInfo* findLanguageKey(std::string_view key);

// The store as one language sees it: per-language keys go to that language's names, the
// rest straight through. Everything else (persisting, deleting all, listing) is the
// store's own, so tools still see every stored name.
class LanguagePrefs : public Prefs {
 public:
  LanguagePrefs(Prefs& store, Language language) : store_(store), language_(language) {}

  Language language() const { return language_; }
  // Switching language points every later read and write at the other book's progress.
  void setLanguage(Language language) { language_ = language; }
  Prefs& store() { return store_; }

  // A view for clearing the other languages after a reset: it writes only per-language
  // keys that are stored already under this language's names (a missing key reads as a
  // fresh one), and leaves shared keys alone, which the reset has written once.
  static LanguagePrefs clearing(Prefs& store, Language language);

  std::int32_t getInt(std::string_view key, std::int32_t def = 0) const override;
  float getFloat(std::string_view key, float def = 0.0f) const override;
  std::string getText(std::string_view key, std::string_view def = {}) const override;
  void setInt(std::string_view key, std::int32_t value) override;
  void setFloat(std::string_view key, float value) override;
  void setText(std::string_view key, std::string_view value) override;
  std::optional<PrefValue> find(std::string_view key) const override;
  std::vector<PrefEntry> entries() const override { return store_.entries(); }
  void persistNow() override { store_.persistNow(); }
  void deleteAll() override { store_.deleteAll(); }
  void endFrame() override { store_.endFrame(); }
  SaveHealth saveHealth() const override { return store_.saveHealth(); }

 private:
  std::string name(std::string_view key) const { return languageKey(key, language_); }
  // Whether a write to `key` goes through (always, unless this view only clears).
  bool writes(std::string_view key) const;

  Prefs& store_;
  Language language_;
  bool clearingOnly_ = false;
};

// The store under a view (itself when it is none).
Prefs& underlyingStore(Prefs& prefs);

// Runs `reset` on `prefs`, then once more for every other language over a clearing view,
// so a reset clears every language's progress while writing only what is stored.
template <class Reset>
void inEveryLanguage(Prefs& prefs, Reset&& reset) {
  reset(prefs);
  Prefs& store = underlyingStore(prefs);
  const auto* view = dynamic_cast<const LanguagePrefs*>(&prefs);
  const Language current = view ? view->language() : Language::English;
  for (const Language language : kLanguages) {
    if (language == current) continue;
    LanguagePrefs other = LanguagePrefs::clearing(store, language);
    reset(other);
  }
}

}  // namespace lq::progress
