#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/image.h"
#include "platform/text_label.h"
#include "progress/experience.h"

namespace lq::progress {

// The statistics element: recounts the completed quotes of every counted chapter when
// its screen is created, shows each chapter's line and stores the player level and
// experience that every other screen reads.
class completedQuotes : public ComponentOf<completedQuotes> {
 public:
  TextLabel* dawnText = nullptr;
  TextLabel* mindText = nullptr;
  TextLabel* resolveText = nullptr;
  TextLabel* spiritText = nullptr;
  TextLabel* bondsText = nullptr;
  TextLabel* signsText = nullptr;
  TextLabel* iqraText = nullptr;
  TextLabel* mementoText = nullptr;
  TextLabel* worldText = nullptr;
  TextLabel* strangerText = nullptr;
  TextLabel* beyondText = nullptr;

  Recount counted;  // per-chapter counts of the last recount
  std::int32_t level = 0;
  std::int32_t xp = 0;

  void onCreate() override;

 private:
  TextLabel* labelFor(ChapterId id) const;
};

// The level line and bar, shown a moment after the screen is created so that a recount
// on the same screen has stored its values first.
class levelDisplay : public ComponentOf<levelDisplay> {
 public:
  TextLabel* lvlText = nullptr;
  TextLabel* nextLevel = nullptr;
  Image* levelBar = nullptr;

  static constexpr float kDelay = 0.8f;

  void onCreate() override;
  void displayLevel();

 private:
  enum class Call { Display };
};

}  // namespace lq::progress
