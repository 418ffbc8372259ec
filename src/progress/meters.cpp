/*
 * Connects the meter rules to stored progress and to the bar images. At creation each component
 * counts completed levels and derives its targets; after that, update steps the meters and copies
 * their fill to the images. The journey bars also depend on the repeating timer, which advances
 * their delays.
 */
#include "progress/meters.h"

#include <algorithm>

#include "platform/platform.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::progress {

void meterFill::onCreate() {
  // The order matters: the length sizes the default and limits the count, and the count picks the
  // target.
  countLevel = chapterMeterLength(categoryPrefs);
  const std::string done = platform().prefs.getText(categoryPrefs, allClear(countLevel));
  count = countCompleted(done, countLevel);
  platform().log.error("countLevel:" + std::to_string(countLevel));
  meter.mTwo = chapterMeterTarget(categoryPrefs, count);
}

void meterFill::update(float dt) {
  // Rising depends on the authored levelsCompleted, not on the count read from the store.
  meter.step(dt, levelsCompleted);
  if (barFill) barFill->fillAmount = meter.fill;
}

void meterFill::add(std::int32_t val) {
  // Adding in 64 bits keeps the sum from overflowing before the cap: 90 plus 20 with a maximum of
  // 100 stores 100 and shows "100/100".
  currentValue =
      static_cast<std::int32_t>(std::min<std::int64_t>(maxValue, std::int64_t{currentValue} + val));
  if (barFill) barFill->fillAmount = normalise();
  if (text) text->text = std::to_string(currentValue) + "/" + std::to_string(maxValue);
}

float meterFill::normalise() const {
  // An authored maximum of 0 shows an empty meter rather than a broken one.
  if (maxValue <= 0) return 0;
  return static_cast<float>(currentValue) / static_cast<float>(maxValue);
}

void meterFill::journeyDesign() {
  meter.mTwo = chapterMeterTarget(categoryPrefs, count);
}

std::array<JourneyBar, meterFillJourney::kBarCount> meterFillJourney::startingBars() {
  std::array<JourneyBar, kBarCount> b{};
  b[Mind].speed = 0.5f;
  // Once hidden, this bar keeps its fill until its delay reaches 2; the others have a threshold of
  // 0 and drain at once.
  b[Resolve].drainThreshold = 2;
  b[Dawn].speed = 0.5f;
  return b;
}

Image* meterFillJourney::image(Bar b) const {
  switch (b) {
    case Mind:
      return barMind;
    case Resolve:
      return barResolve;
    case Spirit:
      return barSpirit;
    case Bonds:
      return barBonds;
    case Signs:
      return barSigns;
    case Dawn:
      return dawnBar;
    case kBarCount:
      break;
  }
  return nullptr;
}

void meterFillJourney::onCreate() {
  const Prefs& prefs = platform().prefs;
  auto share = [&](ChapterId id) {
    const Chapter& c = chapter(id);
    return static_cast<float>(countCompleted(readCompletion(prefs, c), c.length)) /
           static_cast<float>(c.length);
  };
  bars[Mind].target = share(ChapterId::Mind);
  bars[Resolve].target = share(ChapterId::Resolve);
  bars[Bonds].target = share(ChapterId::Bonds);
  bars[Signs].target = share(ChapterId::Signs);
  bars[Spirit].target = share(ChapterId::Spirit);
  bars[Dawn].target = share(ChapterId::Dawn);
  invokeRepeating(Call::Timer, 1, 1, [this] { timer(); });
}

void meterFillJourney::timer() {
  for (JourneyBar& b : bars) b.tick();
}

void meterFillJourney::update(float dt) {
  // With any other key the bars stay still, though the timer goes on counting their delays.
  if (categoryPrefs != keys::kMindLevel) return;
  for (int k = 0; k < kBarCount; ++k) {
    const auto bar = static_cast<Bar>(k);
    ScreenObject* icon = icons[static_cast<std::size_t>(k)];
    // A missing icon counts as hidden, so its bar drains; a missing image does not stop the
    // stepping.
    bars[static_cast<std::size_t>(k)].step(dt, icon && icon->shownInHierarchy());
    if (Image* img = image(bar)) img->fillAmount = bars[static_cast<std::size_t>(k)].fill;
  }
}

}  // namespace lq::progress
