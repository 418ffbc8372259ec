/*
 * Looks texts up by their English source in one process-wide state and falls back to that source
 * when the catalogue has no translation. The context-free forms pass an empty context to the
 * others. The catalogue is picked anew on each lookup, so a language switch just changes the state
 * and then emits.
 */
#include "platform/tr.h"

#include <array>
#include <optional>

namespace lq {

namespace {

struct State {
  Language language = Language::English;
  std::array<std::optional<Catalog>, kLanguages.size()> loaded;
  const Catalog* testing = nullptr;
  Signal<Language> changed;
  std::uint32_t generation = 0;
  std::vector<std::string> system;
};

State& state() {
  // Built on first use, so lookups work even during static initialisation.
  static State s;
  return s;
}

const Catalog* active() {
  State& s = state();
  if (s.testing) return s.testing;
  // The enum value is the index, so Language values must stay below kLanguages.size().
  auto& slot = s.loaded[static_cast<std::size_t>(s.language)];
  if (!slot) {
    // A catalogue that does not read leaves the language in English, not broken.
    slot = Catalog::fromMo(i18n::embeddedCatalog(s.language)).value_or(Catalog{});
  }
  // The slot stays filled, empty catalogue included, so a failed read is not tried again.
  return &*slot;
}

}  // namespace

std::string tr(std::string_view msgid) {
  return trc({}, msgid);
}

std::string trc(std::string_view context, std::string_view msgid) {
  // In gettext catalogues the empty msgid holds the header, which must not show up as text.
  if (msgid.empty()) return {};
  const std::string* found = active()->find(context, msgid);
  return found && !found->empty() ? *found : std::string(msgid);
}

std::string trn(std::string_view singular, std::string_view plural, std::uint64_t n) {
  return trnc({}, singular, plural, n);
}

std::string trnc(std::string_view context, std::string_view singular, std::string_view plural,
                 std::uint64_t n) {
  // The lookup goes by the singular alone; the plural serves just the English fallback below.
  if (const auto found = active()->findPlural(context, singular, n); found && !found->empty())
    return std::string(*found);
  return std::string(n == 1 ? singular : plural);
}

namespace i18n {

Language currentLanguage() {
  return state().language;
}

void setLanguage(Language language) {
  State& s = state();
  if (s.language == language) return;
  s.language = language;
  // Raised before the emit, so a handler that reads the generation sees the new count.
  ++s.generation;
  s.changed.emit(language);
}

Signal<Language>& languageChanged() {
  return state().changed;
}
std::uint32_t languageGeneration() {
  return state().generation;
}

void setSystemLanguages(std::vector<std::string> codes) {
  state().system = std::move(codes);
}
const std::vector<std::string>& systemLanguages() {
  return state().system;
}

void useCatalogForTesting(const Catalog* catalog) {
  state().testing = catalog;
}

}  // namespace i18n
}  // namespace lq
