/*
 * Joins the shown quote and author, asks the platform to copy them, and shows one of two notices
 * depending on the answer.
 */
#include "collections/copy_text.h"

#include "collections/archive_rules.h"
#include "platform/platform.h"
#include "progress/transient_notice.h"

namespace lq::collections {

void copyText::copyToBoard() {
  const std::string text =
      clipboardText(Quote ? Quote->text : std::string(), author ? author->text : std::string());
  // The answer may come frames later, after the player has left the screen.
  platform().clipboard.copy(text, [this, alive = lifetime().watch(), text](CopyResult r) {
    // Tested before any member is touched: this may be gone by now, while text is the callback's
    // own copy.
    if (alive.expired()) return;
    const bool copied = r == CopyResult::Copied;
    platform().log.info(copied ? "Copy done " + text : "Copy refused by the clipboard: " + text);
    const ScreenObject* shown = copied ? notice : refusedNotice;
    if (shown && parent) progress::showTransientNotice(*shown, *parent, kNoticeSeconds);
  });
}

}  // namespace lq::collections
