/*
 * Checks one level in steps that build on each other: the translation named in the source line
 * sets the language, the language decides how the references are read, and the verse found is
 * compared with the quote. A source that cannot be read, or an unknown translation, ends the check
 * early because the later steps depend on it.
 */
#include "scripture/verify.h"

#include <fmt/format.h>

#include "scripture/compare.h"
#include "scripture/reference.h"

namespace lq::scripture {

LevelVerdict verifyLevel(const content::Level& level, Library& library) {
  LevelVerdict verdict;
  auto fault = [&](const char* column, std::string reason) {
    verdict.faults.push_back({column, std::move(reason)});
  };

  // The translation says in which language the references name their books.
  const auto parts = splitSource(level.source);
  // With an unknown translation the source is still read, using English book names, so the level
  // can be told that its translation is the trouble.
  Translation* translation = parts ? library.find(parts->translation) : nullptr;
  const Language language = translation ? translation->language() : Language::English;
  const auto source = parseSourceRef(level.source, language);
  if (!source) {
    fault("source", fmt::format("\"{}\" is not \"Book chapter:verse (Translation)\" of a book of "
                                "the Bible",
                                level.source));
    return verdict;
  }
  const auto cited = parseVerseRef(level.author, language);
  // A wrong author line does not end the check, so one level can collect both an author fault and
  // a quote fault.
  if (!cited || !(*cited == source->verse)) {
    fault("author", fmt::format("\"{}\" does not cite the source's verse, {}", level.author,
                                citation(source->verse, language)));
  }

  if (!translation) {
    fault("source", fmt::format("\"{}\" is not a translation the check can read ({})",
                                source->translation, library.names()));
    return verdict;
  }
  const VerseLookup found = translation->verse(source->verse);
  switch (found.status) {
    case VerseLookup::Status::Unavailable:
      // An author fault may already be in the verdict here; verifyCommand looks at unavailable
      // first and then ignores the faults.
      verdict.unavailable = found.text;
      break;
    case VerseLookup::Status::NoSuchVerse:
      fault("source", fmt::format("the {} has no verse {}", source->translation,
                                  citation(source->verse, language)));
      break;
    case VerseLookup::Status::Found:
      if (auto diff = quoteDifference(level.quote, found.text, translation->losesSpaces())) {
        fault("quotes", fmt::format("not {} of the {}: {}", citation(source->verse, language),
                                    source->translation, *diff));
      }
      break;
  }
  return verdict;
}

}  // namespace lq::scripture
