#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/text_label.h"

namespace lq::progress {

// The way back from the puzzle: a control loads the chapter screen named on it, which is
// created anew and so shows the new progress.
class finishLevel : public ComponentOf<finishLevel> {
 public:
  void finishLevelLoad(std::string_view load);
};

enum class ChapterFace { Open, Completed };

// Which face a chapter screen shows: the completed one once every one of its `length`
// levels is done. A chapter of no levels has nothing to complete.
ChapterFace chapterFace(std::string_view completion, int length);

// The dawn-stage step taken when a dawn-path completion screen shows its completed face:
// 1.0 moves on to 1.1 on the begin screen, 2.0 to 2.1 on the rise screen. Nothing to
// store otherwise.
std::optional<float> nextDawnStage(std::string_view categoryPrefs, float stored);

// A chapter screen's two faces: the open face while levels remain, the completed face
// with its title and line once all are done. Decided once, when the screen is created.
class doneQuoteLevel : public ComponentOf<doneQuoteLevel> {
 public:
  // Authored.
  std::string categoryPrefs;  // completion-string key, "mindlevel"
  ScreenObject* originalScreen = nullptr;
  ScreenObject* bottomButton = nullptr;
  ScreenObject* bookButton = nullptr;
  TextLabel* levelScreen = nullptr;
  TextLabel* discover = nullptr;
  std::string levelWriting;
  std::string discoverWriting;

  // Set-up.
  std::int32_t count = 0;
  std::int32_t countLevel = 0;
  std::string temp;

  void onCreate() override;
  void gameStage();
};

}  // namespace lq::progress
