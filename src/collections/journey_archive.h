#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/text_label.h"

namespace lq::collections {

// The archive reader: pages through one chapter's quotes, exactly as authored.
class journeyArchive : public ComponentOf<journeyArchive> {
 public:
  Button* nextButton = nullptr;
  Button* previousButton = nullptr;
  Button* jumpForward = nullptr;
  Button* jumpBack = nullptr;
  std::vector<std::string> quotes;   // authored, index 0 = quote 1
  std::vector<std::string> authors;  // authored, the same length
  std::int32_t quoteNum = 1;
  std::int32_t totalQuoteNumber = 0;  // authored; kept within the arrays at set-up
  TextLabel* textQuote = nullptr;
  TextLabel* authorName = nullptr;
  TextLabel* num = nullptr;
  Button* copyButton = nullptr;  // optional: not pressable while there is nothing to copy

  static constexpr const char* kNoQuotes = "The quotes of this chapter could not be found.";

  void onCreate() override;
  void nextQuote();
  void previousQuote();
  void jumpNext();
  void jumpPrevious();
  void show();

 private:
  void move(std::int32_t (*rule)(std::int32_t q, std::int32_t total));
};

}  // namespace lq::collections
