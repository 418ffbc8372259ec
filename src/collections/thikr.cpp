/*
 * Runs a press counter with a ring of circles, three set markers and, in reward mode, up to ten
 * gifts a day paid in coins or trials. Each press goes through ButtonFirstStep(), which rechecks
 * the day and then takes the plain or the reward path. The stored date and gift values decide the
 * mode: CheckTiming() passes them to checkDay() and writes the outcome back. Stocks are read from
 * the store before each payment and again for display.
 */
#include "collections/thikr.h"

#include <fmt/format.h>

#include "collections/remembrance_day.h"
#include "collections/thikr_rules.h"
#include "platform/platform.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"

namespace lq::collections {

namespace {

void show(ScreenObject* o, bool on) {
  if (o) o->setShown(on);
}

}  // namespace

void thikr::onCreate() {
  for (Button* b : {thikrButton, extraThikrButton}) {
    if (b) b->onClick.add(lifetime(), [this] { ButtonFirstStep(); });
  }
  if (minusday) minusday->onClick.add(lifetime(), [this] { minusDay(); });
  if (Zero) Zero->onClick.add(lifetime(), [this] { zero(); });
  if (One) One->onClick.add(lifetime(), [this] { oneRef(); });
  if (start) start->onClick.add(lifetime(), [this] { verifyData(); });
  if (check) check->onClick.add(lifetime(), [this] { CheckTiming(); });

  drawMilestones(0);
  verifyData();
  imageCount = 0;
  for (Image* c : aetheticsCircle) {
    if (c) c->sprite = imageNotCounted;
  }
  for (TextLabel* m : {sunnah33, sunnah66, sunnah99}) {
    if (m) m->color = openColour;
  }
  for (Image* s : {stepOne, stepTwo, stepThree}) {
    if (s) s->sprite = circleOne;
  }
  if (numberDisplay) numberDisplay->text = "0";
  showStocks();
}

// An unreadable date gives 0, the same value CheckTiming() puts in day_, so presses without a date
// do not trigger a new check each time.
std::int32_t thikr::today() const {
  return dayKey(platform().clock.now()).value_or(0);
}

// The drawn distances are added to base, so milestones drawn in mid-count are measured from there:
// a draw of 20 at count 150 gives 170.
void thikr::drawMilestones(std::int32_t base) {
  for (int k = 0; k < kMilestones; ++k) {
    const auto [lo, hi] = milestoneRange(k);
    milestones[static_cast<std::size_t>(k)] = saturatingAdd(base, platform().random.range(lo, hi));
  }
}

void thikr::verifyData() {
  Prefs& prefs = platform().prefs;
  getTrial = prefs.getInt(keys::kTrials, 0);
  rewardNo = prefs.getInt(keys::kRewardNumber, 0);
  getCoins = prefs.getInt(keys::kCoins, 0);
  referenceDay = prefs.getInt(keys::kDayRef, 0);
  // Has to come before the panels and the gift row, which show the referenceDay and counterGift it
  // sets.
  CheckTiming();
  // Entries 0 and 4 belong to plain counting, the others to reward mode.
  for (std::size_t i = 0; i < noRewardRemove.size(); ++i) {
    const bool plain = i == 0 || i == 4;
    // A panel shows when its kind matches the mode: in reward mode, entry 0 compares true with
    // false and is hidden.
    show(noRewardRemove[i], plain == (referenceDay == 0));
  }
  drawGiftRow();
}

void thikr::CheckTiming() {
  Prefs& prefs = platform().prefs;
  const auto now = dayKey(platform().clock.now());
  day_ = now.value_or(0);
  const StoredCounter stored{prefs.getInt(keys::kDay, 0), prefs.getInt(keys::kMonth, 0),
                             prefs.getInt(keys::kYear, 0), prefs.getInt(keys::kRewardNumber, 0),
                             prefs.getInt(keys::kRewardDay, 0)};
  const DayCheck d = checkDay(now, stored);
  if (!d.note.empty()) platform().log.error(d.note);
  if (!d.info.empty()) platform().log.info(d.info);
  counterGift = d.gifts;
  if (d.newPeriod) {
    // Storing today with 0 gifts makes the next check today continue this period instead of
    // beginning another.
    prefs.setInt(keys::kRewardNumber, 0);
    prefs.setInt(keys::kRewardDay, day_);
  }
  prefs.setInt(keys::kDayRef, d.rewardMode ? 1 : 0);
  referenceDay = prefs.getInt(keys::kDayRef, 0);
}

void thikr::drawGiftRow() {
  if (giftCounterDisplay) giftCounterDisplay->text = fmt::format("{}/10", counterGift);
  for (std::size_t i = 0; i < giftedSteps.size(); ++i) {
    if (giftedSteps[i]) {
      giftedSteps[i]->sprite =
          static_cast<std::int32_t>(i) < counterGift ? giftedImage : notGiftedImage;
    }
  }
}

void thikr::ButtonFirstStep() {
  // A press after midnight belongs to the new day: the day is checked again first, and a
  // new reward period draws its milestones from this press on.
  if (today() != day_) {
    // Kept for the log line, since verifyData() overwrites day_.
    const std::int32_t was = day_;
    verifyData();
    platform().log.info(fmt::format("remembrance: the day moved from {} to {}", was, day_));
    drawMilestones(countNum);
  }
  // The path is chosen once per press: thikrRewardCount() may close the day and set referenceDay
  // to 0, yet sunnahReward() still follows.
  const std::int32_t mode = referenceDay;
  if (mode == 0) {
    thikrCount();
    sunnah();
  } else {
    thikrRewardCount();
    sunnahReward();
  }
}

void thikr::thikrCount() {
  const RingStep r = ringStep(imageCount);
  if (r.cleared) {
    for (Image* c : aetheticsCircle) {
      if (c) c->sprite = imageNotCounted;
    }
  }
  imageCount = r.lit;
  const auto lit = static_cast<std::size_t>(imageCount);
  // The step's result is used as an index, so it is checked against the circles there are.
  if (lit < aetheticsCircle.size() && aetheticsCircle[lit]) {
    aetheticsCircle[lit]->sprite = imageCounted;
  }
  countNum = saturatingAdd(countNum, 1);
  if (numberDisplay) numberDisplay->text = std::to_string(countNum);
}

void thikr::sunnah() {
  sunnahSets = setStep(sunnahSets);
  const int reached = setMarkersReached(sunnahSets);
  const std::array<TextLabel*, 3> markers = {sunnah33, sunnah66, sunnah99};
  const std::array<Image*, 3> steps = {stepOne, stepTwo, stepThree};
  // All three markers are set on every press, so those of a finished set go back to open when the
  // step count starts over.
  for (std::size_t i = 0; i < 3; ++i) {
    const bool on = static_cast<int>(i) < reached;
    if (markers[i]) markers[i]->color = on ? reachedColour : openColour;
    if (steps[i]) steps[i]->sprite = on ? circleTwo : circleOne;
  }
}

void thikr::thikrRewardCount() {
  // Counts first, so that the milestones are compared with the number now on display.
  thikrCount();
  // The tenth gift does not close the day by itself; the next press does. The recheck then finds
  // the day closed and carries the 10 gifts over, so giveGift() still refuses during this press.
  if (counterGift >= kGiftPlaces) setNewDate();
  for (std::int32_t m : milestones) {
    if (countNum != m) continue;
    if (giveGift()) {
      switch (coinGiftFor(whichBonusNo)) {
        case CoinGift::Erase:
          eraseDealing();
          break;
        case CoinGift::Trial:
          trialDealing();
          break;
        case CoinGift::Hint:
          hintDealing();
          break;
        case CoinGift::Specific:
          specificDealing();
          break;
      }
    }
    // Stops at the first match, so two equal milestones give one gift.
    break;
  }
}

void thikr::sunnahReward() {
  sunnah();
  // giveGift() changes the row and the store, so it is reached at step 99 alone. It also has to
  // run before setGiftTrials(), which uses the whichBonusNo it draws.
  if (sunnahSets != 99 || !giveGift()) return;
  getTrial = saturatingAdd(platform().prefs.getInt(keys::kTrials, 0), setGiftTrials(whichBonusNo));
  show(trialsLittlePre, true);
  platform().prefs.setInt(keys::kTrials, getTrial);
  showStocks();
}

// Takes the next place in the row and draws whichBonusNo, on which the caller bases the payment;
// false means nothing was taken and nothing is to be paid.
bool thikr::giveGift() {
  if (counterGift >= kGiftPlaces) {
    platform().log.info("remembrance: the gift row is full; no gift beyond the tenth");
    return false;
  }
  // The count before the increment is the index of the free place: with 3 gifts given, place 3 is
  // lit and the count becomes 4.
  const auto place = static_cast<std::size_t>(counterGift);
  if (place < giftedSteps.size() && giftedSteps[place]) giftedSteps[place]->sprite = giftedImage;
  ++counterGift;
  if (giftCounterDisplay) giftCounterDisplay->text = fmt::format("{}/10", counterGift);
  whichBonusNo = platform().random.range(1, 13);
  Prefs& prefs = platform().prefs;
  // Stored with every gift, so opening the screen again on the same day carries the count on.
  prefs.setInt(keys::kRewardNumber, counterGift);
  prefs.setInt(keys::kRewardDay, day_);
  return true;
}

void thikr::setNewDate() {
  Prefs& prefs = platform().prefs;
  // The day the gifts were counted for, which the press has just checked is today.
  prefs.setInt(keys::kDay, day_ % 100);
  prefs.setInt(keys::kMonth, day_ / 100 % 100);
  prefs.setInt(keys::kYear, day_ / 10000);
  prefs.setInt(keys::kDayRef, 0);
  platform().log.info("new date set");
  // Reads back the date just stored, which turns reward mode off and redraws the panels and the
  // gift row.
  verifyData();
}

void thikr::payCoins(std::int32_t amount) {
  // Read again: the stock is shared with the whole game.
  getCoins = saturatingAdd(platform().prefs.getInt(keys::kCoins, 0), amount);
  platform().prefs.setInt(keys::kCoins, getCoins);
  if (cashText) cashText->text = fmt::format("+{}", amount);
  // Comes after the write, because showStocks() reads the store and not getCoins.
  showStocks();
}

void thikr::eraseDealing() {
  payCoins(coin1);
}
void thikr::hintDealing() {
  payCoins(coin2);
}
void thikr::specificDealing() {
  payCoins(coin3);
}
void thikr::trialDealing() {
  payCoins(coin4);
}

void thikr::showStocks() {
  Prefs& prefs = platform().prefs;
  if (cashDisplay) cashDisplay->text = std::to_string(prefs.getInt(keys::kCoins, 0));
  if (trialsDisplay) trialsDisplay->text = std::to_string(prefs.getInt(keys::kTrials, 0));
}

// Moves the stored closing day back by one without checking again, so the mode changes at the next
// CheckTiming(). From 15 it gives 14; from 1 it gives 0, which with a month set is no real date
// and counts as never closed.
void thikr::minusDay() {
  const std::int32_t d = saturatingAdd(platform().prefs.getInt(keys::kDay, 0), -1);
  platform().prefs.setInt(keys::kDay, d);
  platform().log.info(fmt::format("Minused day{}", d));
}

// Changes the mode in memory and not in the store, so it lasts until the next CheckTiming() sets
// it anew.
void thikr::zero() {
  referenceDay = 0;
}

void thikr::oneRef() {
  referenceDay = 1;
}

// Fills both labels once, at creation; later changes to the stocks do not reach them from here.
void store::onCreate() {
  Prefs& prefs = platform().prefs;
  if (coinsText) coinsText->text = trf("coins: {}", prefs.getInt(keys::kCoins, 0));
  if (trialText) trialText->text = trf("Trial Points: {}", prefs.getInt(keys::kTrials, 0));
}

}  // namespace lq::collections
