#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/text_label.h"

namespace lq::collections {

// The archive shelf: one button per chapter, pressable once every level of the chapter is
// complete. Counted when its screen is created.
class archiveBooks : public ComponentOf<archiveBooks> {
 public:
  struct Book {
    std::string theme;           // chapter key
    Button* button = nullptr;    // opens the chapter's reader (authored)
    TextLabel* count = nullptr;  // "12/50"; optional
  };
  // Authored.
  std::vector<Book> books;

  // Completed levels per book, counted at set-up.
  std::vector<std::int32_t> counts;

  void onCreate() override;
  // Makes each book pressable exactly when its whole chapter is complete.
  void checkJourney();
};

}  // namespace lq::collections
