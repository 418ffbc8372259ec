#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/language.h"
#include "platform/object.h"
#include "platform/text_label.h"
#include "platform/types.h"

namespace lq::progress {

// A chapter's level list: one button per level, marked done, next or closed from the
// chapter's completion string. The next button fills the level record and, after the
// transition, loads the puzzle screen; a done button opens the read panel with that
// level's quote, its arrows and the bookmark button.
class button_helper : public ComponentOf<button_helper> {
 public:
  // Authored.
  std::vector<Button*> buttons;           // index i = level i + 1
  std::string theme;                      // chapter key, "mind"
  Language language = Language::English;  // the book the quotes come from
  std::string paths;                      // puzzle screen
  // Per-level columns, indexed like buttons; a new list holds nine entries each.
  std::vector<std::string> quotes = std::vector<std::string>(kStartEntries);
  std::vector<std::string> author = std::vector<std::string>(kStartEntries);
  std::vector<std::string> intro = std::vector<std::string>(kStartEntries);
  std::vector<std::string> difficulty = std::vector<std::string>(kStartEntries);
  std::vector<std::int32_t> redactNum = std::vector<std::int32_t>(kStartEntries);
  std::vector<bool> disableApparentKeys = std::vector<bool>(kStartEntries);
  std::vector<std::int32_t> noOfFurtherKeysToDisable = std::vector<std::int32_t>(kStartEntries);
  std::vector<std::int32_t> rewards = std::vector<std::int32_t>(kStartEntries);

  TextLabel* discovered = nullptr;
  std::string image0 = "levelNext";
  std::string image1 = "levelDone";
  std::string image2 = "levelClosed";
  Color normCol{1, 1, 1, 1};
  Color highlightCol{0.96f, 0.96f, 0.96f, 1};
  Color pressedCol{0.78f, 0.78f, 0.78f, 1};
  Color selectedCol{0.96f, 0.96f, 0.96f, 1};
  Color disabledCol{0.78f, 0.78f, 0.78f, 0.5f};
  std::int32_t newWidth = 70;
  std::int32_t newHeight = 70;
  ScreenObject* transitionPanel = nullptr;
  // The intro stays this long unless the player taps `transitionSkip` first.
  float transitionTime = 3;
  Button* transitionSkip = nullptr;

  ScreenObject* quotePanel = nullptr;
  TextLabel* quoteText = nullptr;
  TextLabel* authorText = nullptr;
  TextLabel* numberQuote = nullptr;
  Button* prevRead = nullptr;
  Button* nextRead = nullptr;
  Button* save = nullptr;
  const ScreenObject* savedNotice = nullptr;  // template of the saved notice
  ScreenObject* parent = nullptr;             // where the notice is placed
  // Placed under `parent` when a closed level's button is tapped, its label saying which
  // quote comes first.
  const ScreenObject* closedNotice = nullptr;

  static constexpr std::size_t kStartEntries = 9;
  static constexpr float kNoticeSeconds = 1;

  // Read at set-up.
  std::int32_t levelsNum = 0;
  std::string levels;
  std::int32_t f = 0;  // the quote the read panel shows

  void onCreate() override;
  void excecution();
  // Starts level index i: fills the level record and runs the transition.
  void play(std::size_t i);
  // Runs the transition without filling the record: the last launched level again.
  void loadCurrentScene();
  // Ends a running transition at the next frame: the player has read the intro.
  void skipTransition();
  void displayreadPanel(std::size_t i);
  void fixColor(std::size_t i);
  // Bookmarks the quote the read panel shows and shows the saved notice.
  void saveQuoteMethod();
  // Shows the closed notice: which quote is to be restored first.
  void sayWhyClosed();

 private:
  enum class Call { RemoveNotice };
  void startTransition();
  bool skipRequested_ = false;
  std::size_t next_ = 0;  // the first level not done, at set-up
};

}  // namespace lq::progress
