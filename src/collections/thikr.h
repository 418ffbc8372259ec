#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/text_label.h"

namespace lq::collections {

// The daily remembrance counter: a tap counter with a ring of sixteen circles and sets
// that close at 33, 66 and 99. In reward mode ten presses drawn when the screen opens, and
// every completed set of 99, each give a gift: coins for a milestone, trials for a set.
// Ten gifts fill the row; the press after that closes the day.
class thikr : public ComponentOf<thikr> {
 public:
  // Authored.
  Button* thikrButton = nullptr;
  Button* extraThikrButton = nullptr;
  Button* minusday = nullptr;  // developer controls; none on the shipped screen
  Button* Zero = nullptr;
  Button* One = nullptr;
  Button* start = nullptr;
  Button* check = nullptr;
  std::int32_t coin1 = 5, coin2 = 20, coin3 = 50, coin4 = 10;
  TextLabel* numberDisplay = nullptr;
  TextLabel* giftCounterDisplay = nullptr;
  TextLabel* cashText = nullptr;
  TextLabel* cashDisplay = nullptr;
  TextLabel* trialsDisplay = nullptr;   // optional: the trial stock
  std::vector<Image*> aetheticsCircle;  // 16
  std::string imageNotCounted = "ring";
  std::string imageCounted = "circle";
  TextLabel* sunnah33 = nullptr;
  TextLabel* sunnah66 = nullptr;
  TextLabel* sunnah99 = nullptr;
  Color openColour{1, 1, 1, 1};     // a set marker not reached yet
  Color reachedColour{0, 0, 0, 1};  // once reached
  Image* stepOne = nullptr;
  Image* stepTwo = nullptr;
  Image* stepThree = nullptr;
  std::string circleOne = "ring";
  std::string circleTwo = "circle";
  std::vector<Image*> giftedSteps;  // 10
  std::string giftedImage = "star";
  std::string notGiftedImage = "ring";
  std::vector<ScreenObject*> noRewardRemove;  // 7
  ScreenObject* trialsLittlePre = nullptr;

  // Screen state, afresh each time the screen is created.
  std::int32_t countNum = 0;
  std::int32_t imageCount = 0;
  std::int32_t sunnahSets = 0;
  std::int32_t counterGift = 0;
  std::array<std::int32_t, 10> milestones{};  // one .. ten
  std::int32_t whichBonusNo = 0;
  std::int32_t referenceDay = 0;
  std::int32_t rewardNo = 0, getCoins = 0, getTrial = 0;

  void onCreate() override;
  void ButtonFirstStep();
  void verifyData();
  void CheckTiming();
  void thikrCount();
  void sunnah();
  void thikrRewardCount();
  void sunnahReward();
  void setNewDate();
  void eraseDealing();
  void hintDealing();
  void specificDealing();
  void trialDealing();
  void minusDay();
  void zero();
  void oneRef();

 private:
  // Draws the ten milestones from `base` presses on.
  void drawMilestones(std::int32_t base);
  void drawGiftRow();
  // Fills the next gift place; false when the row is full (no gift beyond the tenth).
  bool giveGift();
  void payCoins(std::int32_t amount);
  void showStocks();
  std::int32_t today() const;

  std::int32_t day_ = 0;  // the local day the screen counts for (yyyymmdd)
};

// The stock display: the coin and trial stocks, read when its screen is created.
class store : public ComponentOf<store> {
 public:
  TextLabel* coinsText = nullptr;
  TextLabel* trialText = nullptr;
  void onCreate() override;
};

}  // namespace lq::collections
