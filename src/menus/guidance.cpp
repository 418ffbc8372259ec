/*
 * Carries the guidance stage between the saved store and the screens. On creation popUpsLevels and
 * gameStages each read the stage through readGuidanceStage(), ask the guidance rules what to show,
 * and switch their authored objects. Storing a stage later writes only the pref: the panels and
 * buttons follow at the next creation, or when showStage() is called.
 */
#include "menus/guidance.h"

#include <string>

#include "menus/guidance_rules.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"

namespace lq::menus {

namespace {
void showIf(ScreenObject* o, bool on) {
  if (o) o->setShown(on);
}
}  // namespace

float readGuidanceStage(Component& c) {
  Prefs& prefs = c.platform().prefs;
  const guidance::StageRead read = guidance::sanitiseStage(prefs.getFloat(keys::kGeneralPops, 0));
  if (read.problem) {
    c.platform().log.error(*read.problem);
    // Writing the mended value back is what keeps the same problem from being logged at the next
    // read.
    prefs.setFloat(keys::kGeneralPops, read.stage);
  }
  return read.stage;
}

void popUpsLevels::onCreate() {
  const std::string dawn =
      platform().prefs.getText(keys::kDawnLevel, allClear(guidance::kDawnLevels));
  count = countCompleted(dawn, guidance::kDawnLevels);
  showIf(hintButton1, false);
  showIf(hintButton2, false);
  number = readGuidanceStage(*this);
  showStage(number);
  if (number == guidance::kHintsFinished) SwipeJourneyPrep();
}

void popUpsLevels::showStage(float stage) {
  // The screen now stands at this stage: a later set-up call must not step back behind it.
  number = stage;
  const guidance::LevelView v = guidance::levelView(stage);
  showIf(hint1, v.firstPopUp);
  showIf(hint2, v.secondPopUp);
  showIf(hintButton1, v.firstButton);
  showIf(hintButton2, v.secondButton);
  if (v.line) platform().log.info(*v.line);
}

void popUpsLevels::store(float stage) {
  platform().prefs.setFloat(keys::kGeneralPops, stage);
}

void popUpsLevels::hintTutorialSetUp() {
  // At 0 or 0.1 this stores 0.1; from 0.2 on it leaves the pref alone. The test uses number, which
  // store() does not change, so after firstHintTutorialIsUsed() it takes showStage(0.2) to block a
  // step back.
  if (number < guidance::kSecondHintDue) store(guidance::kFirstHintDue);
}

void popUpsLevels::firstHintTutorialIsUsed() {
  store(guidance::kSecondHintDue);
}

void popUpsLevels::hintsFinished() {
  store(guidance::kHintsFinished);
}

void popUpsLevels::SwipeJourneyPrep() {
  // The stage is passed in as finished, not read, so a caller must have checked it as onCreate()
  // does; only count is really tested here.
  if (auto next = guidance::swipeJourneyPrep(guidance::kHintsFinished, count)) store(*next);
}

void gameStages::onCreate() {
  stageNumber = readGuidanceStage(*this);
  Prefs& prefs = platform().prefs;
  const guidance::RateRead read =
      guidance::sanitiseRateCount(prefs.getInt(keys::kRateUsLoginCount, 0));
  if (read.problem) platform().log.error(*read.problem);
  if (read.store) prefs.setInt(keys::kRateUsLoginCount, read.count);
  rateCount = read.count;
  const guidance::HubView v = guidance::hubView(stageNumber, rateCount);
  showIf(rateUsPanel, v.ratePanel);
  showIf(finishedDawn, v.dawnPanel);
}

void gameStages::store(float stage) {
  platform().prefs.setFloat(keys::kGeneralPops, stage);
}

void gameStages::popSwipeUp() {
  store(guidance::kDawnPanelDue);
}

void gameStages::stopTheSwipePopUp() {
  store(guidance::kDawnPanelDismissed);
}

void gameStages::doNothing() {
  store(guidance::kNoFurtherGuidance);
}

void gameStages::resetRateUsCount() {
  // 2 is four short of the 6 at which hubView() asks again.
  platform().prefs.setInt(keys::kRateUsLoginCount, guidance::kAskLater);
}

void gameStages::iWontRateYou() {
  platform().prefs.setInt(keys::kRateUsLoginCount, guidance::kNeverAsk);
}

void gameStages::rate() {
  const RateAction& action = runtime().shared<RateAction>();
  if (action.rate) {
    action.rate();
  } else {
    platform().log.info("rate: no store page to open yet");
  }
}

}  // namespace lq::menus
