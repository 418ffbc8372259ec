/*
 * Maps preference keys to per-language names and forwards reads and writes to one underlying
 * store. LanguagePrefs passes each key through languageKey, which adds a language code only to
 * per-language keys outside English. findLanguageKey goes the other way, looking a spelled name up
 * in a table built from the catalogue. A clearing view also filters its writes through writes().
 */
#include "progress/language_prefs.h"

#include <algorithm>
#include <array>
#include <vector>

#include "progress/chapters.h"

namespace lq::progress {

namespace {

// The per-language keys besides each chapter's four.
constexpr std::array kBookKeys = {keys::kPlayerLevel, keys::kXp, keys::kStatBoardTimes};

bool isChapterKey(std::string_view key) {
  return std::any_of(kChapters.begin(), kChapters.end(), [&](const Chapter& c) {
    return key == c.levelKey || key == c.lockKey || key == c.savesKey || key == c.boardKey;
  });
}

// Every per-language key in every other language's spelling, with its kind, made once.
struct SpelledKey {
  // Owns the characters that info.key refers to, so an entry must not be moved or renamed once
  // that link is set.
  std::string name;
  keys::KeyInfo info;
};
const std::vector<SpelledKey>& spelledKeys() {
  // Built on the first call and kept for the rest of the run, so pointers handed out by
  // findLanguageKey stay valid.
  static const std::vector<SpelledKey> all = [] {
    std::vector<SpelledKey> out;
    for (const keys::KeyInfo& k : keys::kCatalogue) {
      if (!isPerLanguage(k.key)) continue;
      for (const Language language : kLanguages) {
        if (language == Language::English) continue;
        out.push_back({languageKey(k.key, language), k});
      }
    }
    // The names the infos point at live in the vector, which no longer changes.
    for (SpelledKey& s : out) s.info.key = s.name;
    // Returning the vector leaves its elements where they are in memory, so the links set above
    // still hold, even for short names stored inside the string object itself.
    return out;
  }();
  return all;
}

}  // namespace

bool isPerLanguage(std::string_view key) {
  return isChapterKey(key) || std::find(kBookKeys.begin(), kBookKeys.end(), key) != kBookKeys.end();
}

std::string languageKey(std::string_view key, Language language) {
  std::string out(key);
  if (language == Language::English || !isPerLanguage(key)) return out;
  out += '_';
  out += languageCode(language);
  return out;
}

const keys::KeyInfo* findLanguageKey(std::string_view key) {
  for (const SpelledKey& s : spelledKeys()) {
    // English spellings are not in the table, so looking one up ends in nullptr.
    if (s.name == key) return &s.info;
  }
  return nullptr;
}

LanguagePrefs LanguagePrefs::clearing(Prefs& store, Language language) {
  LanguagePrefs view(store, language);
  // The view holds a reference to the store and not a copy, so the store must outlive it.
  view.clearingOnly_ = true;
  return view;
}

bool LanguagePrefs::writes(std::string_view key) const {
  if (!clearingOnly_) return true;
  // With a Spanish clearing view, a write to "mindlevel" goes through only if "mindlevel_es" is
  // already stored, and a write to a shared key is dropped.
  return isPerLanguage(key) && store_.has(name(key));
}

std::int32_t LanguagePrefs::getInt(std::string_view key, std::int32_t def) const {
  return store_.getInt(name(key), def);
}
float LanguagePrefs::getFloat(std::string_view key, float def) const {
  return store_.getFloat(name(key), def);
}
std::string LanguagePrefs::getText(std::string_view key, std::string_view def) const {
  return store_.getText(name(key), def);
}
void LanguagePrefs::setInt(std::string_view key, std::int32_t value) {
  if (writes(key)) store_.setInt(name(key), value);
}
void LanguagePrefs::setFloat(std::string_view key, float value) {
  if (writes(key)) store_.setFloat(name(key), value);
}
void LanguagePrefs::setText(std::string_view key, std::string_view value) {
  if (writes(key)) store_.setText(name(key), value);
}
std::optional<PrefValue> LanguagePrefs::find(std::string_view key) const {
  return store_.find(name(key));
}

Prefs& underlyingStore(Prefs& prefs) {
  // Only one layer is removed: a view built over another view yields that inner view.
  auto* view = dynamic_cast<LanguagePrefs*>(&prefs);
  return view ? view->store() : prefs;
}

}  // namespace lq::progress
