/*
 * Pages through one chapter's quotes with wrap-around single steps and jumps of ten. onCreate()
 * first brings the authored total and position into line with the arrays; after that each button
 * goes through move(), which applies a rule from archive_rules and redraws. show() relies on
 * quoteNum staying within 1..totalQuoteNumber, or 0 when there are no quotes.
 */
#include "collections/journey_archive.h"

#include <algorithm>

#include <fmt/format.h>

#include "collections/archive_rules.h"
#include "platform/platform.h"

namespace lq::collections {

void journeyArchive::onCreate() {
  if (nextButton) nextButton->onClick.add(lifetime(), [this] { nextQuote(); });
  if (previousButton) previousButton->onClick.add(lifetime(), [this] { previousQuote(); });
  if (jumpForward) jumpForward->onClick.add(lifetime(), [this] { jumpNext(); });
  if (jumpBack) jumpBack->onClick.add(lifetime(), [this] { jumpPrevious(); });

  // Never index past the arrays, whatever was authored.
  const auto held = static_cast<std::int32_t>(std::min(quotes.size(), authors.size()));
  if (totalQuoteNumber != held) {
    // A total that is merely too low is raised without a message: 40 announced with 50 of each
    // held becomes 50. With 48 quotes and 50 authors the total becomes 48 and is logged.
    if (totalQuoteNumber > held || quotes.size() != authors.size()) {
      platform().log.error(fmt::format(
          "archive reader: {} quotes announced, {} quotes and {} authors held; showing {}",
          totalQuoteNumber, quotes.size(), authors.size(), held));
    }
    totalQuoteNumber = held;
  }
  quoteNum = totalQuoteNumber > 0 ? std::clamp(quoteNum, 1, totalQuoteNumber) : 0;
  const bool any = totalQuoteNumber > 0;
  for (Button* b : {nextButton, previousButton, jumpForward, jumpBack, copyButton}) {
    if (b) b->setInteractable(any);
  }
  show();
}

// The rule is given the 1-based position and returns the new one: from 45 of 50, jumpNextNum turns
// 55 into 1, and jumpPreviousNum gives 35.
void journeyArchive::move(std::int32_t (*rule)(std::int32_t q, std::int32_t total)) {
  if (totalQuoteNumber < 1) return;  // nothing to page through
  quoteNum = rule(quoteNum, totalQuoteNumber);
  show();
}

void journeyArchive::nextQuote() {
  move(nextQuoteNum);
}
void journeyArchive::previousQuote() {
  move(previousQuoteNum);
}
void journeyArchive::jumpNext() {
  move(jumpNextNum);
}
void journeyArchive::jumpPrevious() {
  move(jumpPreviousNum);
}

void journeyArchive::show() {
  if (num) num->text = positionLabel(quoteNum, totalQuoteNumber);
  const bool any = totalQuoteNumber > 0;
  // The max keeps position 0 from becoming a huge unsigned index; with no quotes the index is not
  // used.
  const auto i = static_cast<std::size_t>(std::max(quoteNum - 1, 0));
  if (textQuote) textQuote->text = any ? quotes[i] : std::string(kNoQuotes);
  if (authorName) authorName->text = any ? authors[i] : std::string();
}

}  // namespace lq::collections
