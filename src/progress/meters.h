#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/text_label.h"
#include "progress/meter_rules.h"

namespace lq::progress {

// One chapter's progress meter on its chapter screen.
class meterFill : public ComponentOf<meterFill> {
 public:
  std::string categoryPrefs;
  Image* barFill = nullptr;
  TextLabel* text = nullptr;
  std::int32_t levelsCompleted = 0;  // authored
  std::int32_t currentValue = 0;     // authored
  std::int32_t maxValue = 0;         // authored
  std::int32_t count = 0;
  std::int32_t countLevel = 0;
  ChapterMeter meter;  // indicaterTimer, shouldUpdate, mTwo

  void onCreate() override;
  void update(float dt) override;

  void add(std::int32_t val);
  float normalise() const;
  void journeyDesign();
  void dawnDesign() {}
};

// The six chapter bars of the journey screen; each rises while its chapter's icon is on
// screen and drains while it is not.
class meterFillJourney : public ComponentOf<meterFillJourney> {
 public:
  enum Bar { Mind, Resolve, Spirit, Bonds, Signs, Dawn, kBarCount };

  std::string categoryPrefs;
  std::array<ScreenObject*, kBarCount> icons{};  // mind, resolve, spirit, bonds, signs, dawn
  Image* barMind = nullptr;
  Image* barResolve = nullptr;
  Image* barSpirit = nullptr;
  Image* barBonds = nullptr;
  Image* barSigns = nullptr;
  Image* dawnBar = nullptr;

  // Targets (mindNumber ...), current fills (indicaterTimerMind ...), shown flags and
  // delay counters of the six bars, in the order of Bar.
  std::array<JourneyBar, kBarCount> bars = startingBars();

  void onCreate() override;
  void update(float dt) override;
  void timer();

 private:
  enum class Call { Timer };
  static std::array<JourneyBar, kBarCount> startingBars();
  Image* image(Bar b) const;
};

}  // namespace lq::progress
