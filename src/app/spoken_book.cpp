#include "app/spoken_book.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/tr.h"
#include "puzzle/level_record.h"

namespace lq::app {

namespace {
// The level being played (or about to be) becomes the same level of the book now shown, so
// the puzzle screen opened again shows that book's quote; the daily quote, of no chapter,
// stays as it is.
void followLevel(Runtime& rt, const content::Content& book) {
  puzzle::staticData& record = rt.shared<puzzle::staticData>();
  const content::Chapter* chapter = book.find(record.theme);
  if (!chapter || record.level < 1 || record.level > static_cast<int>(chapter->levels.size()))
    return;
  const content::Level& l = chapter->levels[static_cast<std::size_t>(record.level - 1)];
  record.language = chapter->language;
  record.quote = l.quote;
  record.author = l.author;
  record.Intro = l.intro;
  record.redactNum = l.redactNum;
  record.reward = l.rewards;
  record.coinReward = l.rewards;
  record.disApparentKeys = l.disableApparentKeys;
  record.noOfkeysToDis = l.noOfFurtherKeysToDisable;
}
}  // namespace

SpokenBook::SpokenBook(content::Content english, progress::LanguagePrefs& progress, ReadBook read,
                       Log& log)
    : progress_(progress), books_(std::move(english)), read_(std::move(read)), log_(log) {
  // The view may have been made in the language spoken: it reads English's keys until the
  // other book is there to go with them.
  const Language spoken = progress_.language();
  progress_.setLanguage(Language::English);
  speak(spoken, nullptr);
}

void SpokenBook::follow(Runtime& rt) {
  Runtime* r = &rt;
  i18n::languageChanged().add(lifetime_, [this, r](Language language) { speak(language, r); });
}

void SpokenBook::speak(Language language, Runtime* rt) {
  if (language == books_.language()) return;
  if (!books_.has(language)) {
    std::optional<content::Content> book = read_ ? read_(language) : std::nullopt;
    if (!book) {
      log_.error(fmt::format("the {} book cannot be read; the levels stay in {}",
                             languageCode(language), languageCode(books_.language())));
      return;
    }
    books_.add(language, std::move(*book));
  }
  if (!books_.switchTo(language, progress_, rt)) {
    log_.error(fmt::format("the {} book does not have the game's chapters; the levels stay in {}",
                           languageCode(language), languageCode(books_.language())));
    return;
  }
  // The screen opens again at the end of the frame, on the level in the other book.
  if (rt) followLevel(*rt, books_.shown());
}

}  // namespace lq::app
