#pragma once
#include "platform/component.h"
#include "platform/object.h"
#include "platform/text_label.h"

namespace lq::collections {

// Copies the quote and author a screen shows to the clipboard and says so with a notice.
class copyText : public ComponentOf<copyText> {
 public:
  TextLabel* Quote = nullptr;
  TextLabel* author = nullptr;
  const ScreenObject* notice = nullptr;         // template: the text was copied
  const ScreenObject* refusedNotice = nullptr;  // template: the clipboard did not take it
  ScreenObject* parent = nullptr;

  static constexpr float kNoticeSeconds = 3;

  // Bound to a button when the screen is authored.
  void copyToBoard();
};

}  // namespace lq::collections
