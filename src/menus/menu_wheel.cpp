/*
 * Runs the chapter wheel as a chain of timed calls that move one button at a time; a finished
 * phase cancels all pending calls before it schedules the next. Main buttons come out, go in again
 * and give way to a sub-wheel, and back() leads the other way. The phases share pathName,
 * loopNumberMain and loopNSub. setUpCal() turns the saved level string into looks and target
 * fills, and update() moves the rings towards them once the Timer call has ticked often enough.
 * routeToLevel() reads the same counters from outside to tell a settled wheel from a moving one.
 */
#include "menus/menu_wheel.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "platform/animator.h"
#include "platform/runtime.h"
#include "progress/chapters.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"
#include "progress/unlock_rules.h"

namespace lq::menus {

namespace {

void trigger(ScreenObject* o, std::string_view name) {
  if (!o) return;
  if (auto* a = o->getComponent<Animator>()) a->setTrigger(name);
}

void show(ScreenObject* o, bool on) {
  if (o) o->setShown(on);
}

template <class T>
T* at(const std::vector<T*>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)]
                                                          : nullptr;
}

int segmentCount(const newDesign& w) {
  return static_cast<int>(w.menuMenuButtons.size());
}

}  // namespace

void newDesign::onCreate() {
  for (const Chapter& c : kChapters) {
    if (c.levelKey == categoryPrefs) shape_ = wheelShapeFor(c.length);
  }
  const int stored = platform().prefs.getInt(keys::kWheelLevelDivision, 0);
  levelWheelStage = stored;
  if (shape_) {
    const StageChoice choice = stageFor(stored, *shape_);
    if (choice.odd) {
      platform().log.error(fmt::format(
          "\"wheelLevelDivision\" holds {}, which is no segment of this wheel: showing the wheel",
          stored));
    }
    levelWheelStage = choice.stage;
  }
  for (Button* b : backButtons) {
    if (b) b->onClick.add(lifetime(), [this] { back(); });
  }
  // Stages count from 1, with 0 for the main wheel, so a stored 3 reopens segmentName(2).
  if (levelWheelStage >= 1 && levelWheelStage <= segmentCount(*this)) {
    previousWheel(std::string(segmentName(levelWheelStage - 1)));
  }
  for (std::size_t k = 0; k < openButtons.size(); ++k) {
    if (!openButtons[k]) continue;
    const std::string name(segmentName(static_cast<int>(k)));
    openButtons[k]->onClick.add(lifetime(), [this, name] { nextLevel(name); });
  }
  if (platform().prefs.getFloat(keys::kGeneralPops, 0) == 1.0f) {
    screenStartAfterPlayed();
  } else {
    screenStartFirstTime();
  }
  setUpCal();
}

void newDesign::bringOutButton() {
  invokeRepeating(Call::MainShow, 0.5f, 0.05f, [this] { mainMenuButtonShowLoop(); });
}

void newDesign::mainMenuButtonShowLoop() {
  // While a sub-wheel stage is set the call keeps repeating without effect; the main buttons come
  // out once levelWheelStage is 0 again, as wheelNumber(0) makes it.
  if (levelWheelStage != 0) return;
  const int n = segmentCount(*this);
  if (loopNumberMain >= n) {
    // Already all out (a second opening sequence): nothing past the last button.
    cancelInvoke(Call::MainShow);
    return;
  }
  show(main, true);
  ScreenObject* button = at(menuMenuButtons, loopNumberMain);
  show(button, true);
  if (loopNumberMain + 1 >= n) {
    // This drops every pending call, the loop's own included, so the timer must be started after
    // it. Its ticks at 0, 0.5 and 1 s bring timingDelay from 0 to 3, where updateMenu() starts
    // filling.
    cancelInvoke();
    startTimer(0, 0.5f);
    setUpCal();
  }
  trigger(button, "openButton");
  ++loopNumberMain;
}

void newDesign::nextLevel(const std::string& levelName) {
  pathName = levelName;
  invokeRepeating(Call::MainClose, 0.1f, 0.05f, [this] { closeMainMenuButtonLoop(); });
}

void newDesign::closeMainMenuButtonLoop() {
  // Closes from the last button back: with three out, the calls close 2, 1 and 0, and the third
  // goes straight on to hide them all. With none out the first call does so.
  if (loopNumberMain > 0) {
    trigger(at(menuMenuButtons, loopNumberMain - 1), "closeButton");
    --loopNumberMain;
    if (loopNumberMain > 0) return;
  }
  for (ScreenObject* b : menuMenuButtons) show(b, false);
  cancelInvoke();
  show(main, false);
  invokeRepeating(Call::LevelOpen, 0.2f, 0.05f, [this] { buttonLevelOpen(); });
}

void newDesign::buttonLevelOpen() {
  platform().log.info("buttonInovking");
  platform().log.info(pathName);
  if (pathName == segmentName(0)) platform().log.info(pathName + "invoked");
  const auto segment = segmentOfName(pathName);
  if (!segment || static_cast<std::size_t>(*segment) >= subButtons.size()) return;
  const auto& buttons = subButtons[static_cast<std::size_t>(*segment)];
  const int size = static_cast<int>(buttons.size());
  show(at(levelContainers, *segment), true);
  if (loopNSub < size) {
    ScreenObject* b = buttons[static_cast<std::size_t>(loopNSub)];
    show(b, true);
    trigger(b, "openButton");
    ++loopNSub;
  }
  if (loopNSub >= size) {
    // From a count of buttons out, loopNSub becomes the index of the last one, the place where
    // returnToMainMenu() starts closing and the value by which routeToLevel() knows an open
    // sub-wheel. An empty sub-wheel gives 0.
    loopNSub = std::max(0, size - 1);
    cancelInvoke();
    startTimer(0.3f, 1);
  }
  const int segmentSize = shape_ ? shape_->segmentSize : 9;
  // With 22 levels done and nine to a segment, 22 % 9 = 4 picks the fifth button; an index past
  // the end gives null and is ignored.
  trigger(at(buttons, count % segmentSize), "imNext");
}

void newDesign::previousWheel(const std::string& wheelSelect) {
  pathName = wheelSelect;
  platform().log.info(wheelSelect);
  for (ScreenObject* b : menuMenuButtons) {
    show(b, false);
    ++loopNumberMain;
  }
  show(main, false);
  invokeRepeating(Call::LevelOpen, 0.2f, 0.05f, [this] { buttonLevelOpen(); });
}

void newDesign::back() {
  invokeRepeating(Call::ReturnMain, 0.1f, 0.05f, [this] { returnToMainMenu(); });
}

void newDesign::returnToMainMenu() {
  const auto segment = segmentOfName(pathName);
  if (!segment || static_cast<std::size_t>(*segment) >= subButtons.size()) {
    cancelInvoke(Call::ReturnMain);  // no sub-wheel open: nothing to close
    return;
  }
  const auto& buttons = subButtons[static_cast<std::size_t>(*segment)];
  // Nine buttons start at index 8 and take eight calls, which close 8 down to 1; the eighth then
  // hides the whole row, button 0 with it.
  trigger(at(buttons, loopNSub), "closeButton");
  --loopNSub;
  if (loopNSub > 0) return;
  for (ScreenObject* b : buttons) show(b, false);
  cancelInvoke();
  pathName = "mainMenu";
  loopNumberMain = 0;
  show(at(levelContainers, *segment), false);
  invokeRepeating(Call::MainShow, 0.2f, 0.05f, [this] { mainMenuButtonShowLoop(); });
  loopNSub = 0;
}

void newDesign::timer() {
  timingDelay += 1;
  // Stays one ahead of timingDelay, so a level ring may move from the first tick while the menu
  // ring waits for the third.
  timingDelayLevel = timingDelay + 1;
}

void newDesign::startTimer(float first, float interval) {
  invokeRepeating(Call::Timer, first, interval, [this] { timer(); });
}

void newDesign::setUpCal() {
  if (!shape_) return;  // not a chapter with a wheel: the authored look stays
  countLevel = shape_->levels;
  const std::string levels = platform().prefs.getText(categoryPrefs, allClear(countLevel));
  if (auto problem = progress::completionProblem(levels, countLevel); problem && !reported_) {
    reported_ = true;
    platform().log.error(fmt::format("\"{}\" {}; the wheel counts its '1's among the first {}",
                                     categoryPrefs, *problem, countLevel));
  }
  count = 0;
  // Positions beyond a short string count as not done. design() runs after every level with the
  // count so far: "1101" gives 1, 2, 2 and 3, and the last call leaves the final look.
  for (int i = 0; i < countLevel; ++i) {
    if (static_cast<std::size_t>(i) < levels.size() && levels[static_cast<std::size_t>(i)] == '1') {
      ++count;
    }
    design(count);
  }
}

void newDesign::design(int running) {
  const WheelDesign d = wheelDesign(*shape_, running);
  fillPieMenu = d.menuFill;
  for (int k = 0; k < shape_->segments; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (i < fillPieLevel.size()) fillPieLevel[i] = d.segmentFill[i];
    show(at(completionText, k) ? &at(completionText, k)->owner() : nullptr, d.completedLabel[i]);
    ScreenObject* button = at(menuMenuButtons, k);
    if (!button) continue;
    if (auto* img = button->getComponent<Image>()) {
      img->sprite = d.looks[i] == SegmentLook::Completed ? completedImage
                    : d.looks[i] == SegmentLook::Open    ? unlockedMenu
                                                         : lockedMenu;
    }
    if (auto* b = button->getComponent<Button>()) b->setInteractable(d.reacts[i]);
    ScreenObject* marker = button->childCount() > 0 ? button->child(0) : nullptr;
    show(marker, d.marker == k);
    if (d.marker == k) {
      trigger(button, "ringWaiting");
      // The marker glows while it waits; the button's own tweens do not cut it short.
      trigger(marker, "markerGlow");
    }
  }
  if (completedCateg) completedCateg->owner().setShown(d.chapterLabel);
  // The same step from 1.0 to 1.1 that SwipeJourneyPrep() takes, so the hub shows its dawn panel.
  // The exact test leaves every other stage alone, a dismissed panel at 1.2 among them.
  if (d.chapterLabel && categoryPrefs == keys::kDawnLevel) {
    Prefs& prefs = platform().prefs;
    if (prefs.getFloat(keys::kGeneralPops, 0) == 1.0f) prefs.setFloat(keys::kGeneralPops, 1.1f);
  }
}

void newDesign::update(float dt) {
  shouldUpdateMenu = main && main->shownInHierarchy();
  updateMenu(dt);
  for (std::size_t k = 0; k < icons.size() && k < shouldUpdate.size(); ++k) {
    ScreenObject* icon = icons[k];
    if (!icon) continue;
    if (icon->shownInHierarchy()) {
      iconNumber = static_cast<std::int32_t>(k);
      shouldUpdate[k] = true;
    } else {
      shouldUpdate[k] = false;
    }
    // Works on iconNumber, not k, and runs once per icon: with six icons the chosen ring moves six
    // steps a frame. When no icon is shown, iconNumber keeps the last one, so that ring can drain.
    updateLevelBar(dt);
  }
}

void newDesign::updateMenu(float dt) {
  if (shouldUpdateMenu && timingDelay >= 3) {
    indicaterTimer += dt;
    if (indicaterTimer >= fillPieMenu) indicaterTimer = fillPieMenu;
    if (barMenuFill) barMenuFill->fillAmount = indicaterTimer;
  }
  if (!shouldUpdateMenu && timingDelay >= 1) {
    // Draining takes five seconds from a full ring, and reaching 0 clears timingDelay, so the next
    // fill waits for three fresh ticks.
    indicaterTimer -= 0.2f * dt;
    if (indicaterTimer <= 0) {
      indicaterTimer = 0;
      timingDelay = 0;
    }
    if (barMenuFill) barMenuFill->fillAmount = indicaterTimer;
  }
}

void newDesign::updateLevelBar(float dt) {
  const auto j = static_cast<std::size_t>(iconNumber);
  if (j >= indicaterTimerLevel.size()) return;
  float& value = indicaterTimerLevel[j];
  // The marker goes round with the fill, clockwise from the top.
  if (ScreenObject* marker = at(fillPieLevelRect, iconNumber); marker && marker->parent()) {
    const float r = marker->parent()->rect.width / 2 * 0.89f;
    // A parent 200 wide gives r = 89; at value 0.25 the angle is a quarter turn, which puts the
    // marker at x = 89, y = 0.
    const float a = 2 * std::numbers::pi_v<float> * value;
    marker->rect.x = r * std::sin(a);
    marker->rect.y = r * std::cos(a);
  }
  Image* ring = at(levelFillBar, iconNumber);
  const float target = j < fillPieLevel.size() ? fillPieLevel[j] : 0;
  if (shouldUpdate[j] && timingDelayLevel >= 1) {
    value += 0.3f * dt;
    if (value >= target) value = target;
    if (ring) ring->fillAmount = value;
  }
  if (!shouldUpdate[j] && timingDelayLevel >= 1) {
    value -= dt;
    if (value <= 0) {
      value = 0;
      timingDelayLevel = 0;
    }
    if (ring) ring->fillAmount = value;
  }
}

WheelRoute routeToLevel(const ScreenObject& screenRoot, const ScreenObject& levelButton) {
  if (levelButton.shownInHierarchy()) return {true, nullptr};
  const newDesign* w = screenRoot.getComponentInChildren<newDesign>();
  if (!w) return {true, nullptr};
  int segment = -1;
  for (std::size_t k = 0; k < w->subButtons.size(); ++k) {
    for (const ScreenObject* b : w->subButtons[k]) {
      if (b == &levelButton) segment = static_cast<int>(k);
    }
  }
  if (segment < 0) return {true, nullptr};  // not one of the wheel's: as it is
  const int n = segmentCount(*w);
  if (w->main && w->main->shownInHierarchy() && w->loopNumberMain >= n) {
    ScreenObject* open = at(w->menuMenuButtons, segment);
    auto* b = open ? open->getComponent<Button>() : nullptr;
    if (b && b->interactable() && open->shownInHierarchy()) return {false, open};
    return {false, nullptr};
  }
  for (std::size_t k = 0; k < w->levelContainers.size(); ++k) {
    const ScreenObject* c = w->levelContainers[k];
    // The wanted segment's own container is passed over: its button is not shown yet, so the
    // answer is to wait.
    if (!c || !c->shownInHierarchy() || static_cast<int>(k) == segment) continue;
    // k indexes subButtons as well, so a container needs its entry there.
    const auto size = static_cast<int>(w->subButtons[k].size());
    Button* back = at(w->backButtons, static_cast<int>(k));
    if (back && w->loopNSub == size - 1 && back->owner().shownInHierarchy()) {
      return {false, &back->owner()};
    }
  }
  return {false, nullptr};
}

void newDesign::wheelNumber(int stage) {
  // Only records the stage; the wheel itself does not move. onCreate() reopens from the stored
  // value, while levelWheelStage holds back or frees mainMenuButtonShowLoop().
  levelWheelStage = stage;
  platform().prefs.setInt(keys::kWheelLevelDivision, stage);
}

}  // namespace lq::menus
