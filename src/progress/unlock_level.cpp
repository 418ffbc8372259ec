/*
 * Decides from the saved state which chapters look locked, and opens one when its button is
 * pressed and its requirement is met. On both screens refresh reads the stored values, fills in
 * the requirement lines and ends in check, which only draws. A press is judged by the numbers of
 * the last refresh; if it passes, the congratulations screen shows, a timed transition starts and
 * the lock text is written to the preferences. After its wait the transition hides the overlay,
 * finds the screen through the shared UnlockInstances and calls its refresh, which draws the new
 * state.
 */
#include "progress/unlock_level.h"

#include <tuple>

#include <fmt/format.h>

#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"
#include "settings/fx.h"

namespace lq::progress {

namespace {

// Begin and rise have no entry in kUnlockChapters and would land on index 0, Dawn's, so callers
// pass only the listed chapters.
std::size_t indexOf(ChapterId id) {
  return unlockIndex(id).value_or(0);
}

void showAll(const std::vector<ScreenObject*>& objects, bool on) {
  for (ScreenObject* o : objects) {
    if (o) o->setShown(on);
  }
}

// The look of one lock: "locked" shows the overlay and hides the chapter's own objects,
// "unlocked" the other way round; anything else leaves the screen as authored.
bool drawLock(std::string_view lock, ScreenObject* overlay,
              const std::vector<ScreenObject*>& stuff) {
  const LockState state = lockStateOf(lock);
  if (state == LockState::AsAuthored) return false;
  const bool open = state == LockState::Unlocked;
  if (overlay) overlay->setShown(!open);
  showAll(stuff, open);
  return true;
}

settings::fxButton* screenFx(Component& c) {
  ScreenObject* root = c.runtime().screenRoot();
  return root ? root->getComponentInChildren<settings::fxButton>() : nullptr;
}

}  // namespace

chapterUnlock& unlockLevel::set(ChapterId id) {
  return chapters[indexOf(id)];
}
const chapterUnlock& unlockLevel::set(ChapterId id) const {
  return chapters[indexOf(id)];
}

void unlockLevel::onCreate() {
  runtime().shared<UnlockInstances>().unlockInstance = this;
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    // LN has to be set before the refresh below, which uses it for the default completion string
    // and for checking the stored one.
    chapters[i].LN = chapter(kUnlockChapters[i]).length;
    if (Button* b = chapters[i].unlockButton) {
      const ChapterId id = kUnlockChapters[i];
      b->onClick.add(lifetime(), [this, id] { unlock(id); });
    }
  }
  refresh();
}

void unlockLevel::onDestroy() {
  auto& shared = runtime().shared<UnlockInstances>();
  // Cleared only while it still points here: if another screen has registered itself in the
  // meantime, its entry must survive this one's destruction.
  if (shared.unlockInstance == this) shared.unlockInstance = nullptr;
}

void unlockLevel::refresh() {
  Prefs& prefs = platform().prefs;
  allLevelsCount = 0;
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    const Chapter& c = chapter(kUnlockChapters[i]);
    chapterUnlock& s = chapters[i];
    s.lock = prefs.getText(c.lockKey, "");
    // An empty lock means nothing is stored and is no error, so only a non-empty odd value is
    // logged, and only for a chapter this screen has a button for.
    if (s.unlockButton && !s.lock.empty() && lockStateOf(s.lock) == LockState::AsAuthored &&
        !reportedLock_[i]) {
      reportedLock_[i] = true;
      platform().log.error(fmt::format(
          "\"{}\" holds \"{}\", neither \"locked\" nor \"unlocked\": the chapter shows as authored",
          c.lockKey, s.lock));
    }
    s.levels = prefs.getText(c.levelKey, allClear(s.LN));
    if (auto problem = completionProblem(s.levels, s.LN); problem && !reported_[i]) {
      reported_[i] = true;
      platform().log.error(fmt::format("\"{}\" {}; only its '1's among the first {} count",
                                       c.levelKey, *problem, s.LN));
    }
  }
  // Every quote the player has restored, begin's and rise's too: the same total the player
  // level is made of, so the requirements and the level bar never disagree.
  allLevelsCount = countAllCompleted(prefs).done;
  platform().log.info(fmt::format("all levels: {}", allLevelsCount));
  // A second pass, because each remaining number depends on the total over all chapters. With
  // LevelReq 30 and 24 quotes done, remaining is 6; with 30 or more done it is 0.
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    chapterUnlock& s = chapters[i];
    s.remaining = remainingQuotes(s.LevelReq, allLevelsCount);
    if (s.ReqText) s.ReqText->text = requirementText(kUnlockChapters[i], s.remaining);
  }
  check();
}

void unlockLevel::check() {
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    const chapterUnlock& s = chapters[i];
    // With no clear lock state the circle keeps its authored colour too, like the overlay and the
    // chapter's objects.
    if (!drawLock(s.lock, s.unlockScreen, s.Stuff)) continue;
    if (s.Circle) {
      if (auto* img = s.Circle->getComponent<Image>()) {
        img->color = circleTint(kUnlockChapters[i], lockStateOf(s.lock) == LockState::Unlocked);
      }
    }
  }
}

void unlockLevel::unlock(ChapterId id) {
  const chapterUnlock& s = set(id);
  // Uses the number behind the requirement line on display, so the press and the text agree.
  // Nothing is stored when quotes are still missing.
  if (s.remaining > 0) {
    if (notEnoughPanel) notEnoughPanel->setShown(true);
    return;
  }
  if (congratsScreen) congratsScreen->setShown(true);
  if (coro) coro->unlockransition(id);
  // Only the preference changes here; s.lock keeps its old text until the transition's refresh
  // reads the stored one back.
  platform().prefs.setText(chapter(id).lockKey, kUnlocked);
}

ScreenObject*& coroutineTime::overlay(ChapterId id) {
  return overlays[indexOf(id)];
}

void coroutineTime::onCreate() {
  openSound = screenFx(*this);
}

void coroutineTime::unlockransition(ChapterId id) {
  // The lambda captures nothing on purpose: the closure is a temporary that is gone once this
  // statement ends, while the sequence resumes later. Its parameters live in the coroutine's own
  // frame, so self and id can still be used after the wait.
  startSequence([](coroutineTime& self, ChapterId id) -> Sequence {
    co_await waitSeconds(self.time);
    if (ScreenObject* o = self.overlay(id)) o->setShown(false);
    const bool cue = id == ChapterId::Dawn || id == ChapterId::Mind || id == ChapterId::Resolve;
    if (cue && self.openSound) self.openSound->sfxIntro();
    // Looked up after the wait rather than before it, so a screen that was destroyed meanwhile
    // reads as null and is skipped.
    if (unlockLevel* screen = self.runtime().shared<UnlockInstances>().unlockInstance) {
      screen->refresh();
    }
  }(*this, id));
}

void dawnUnlockLevel::onCreate() {
  runtime().shared<UnlockInstances>().dawnInstance = this;
  if (unlockBeginButton) unlockBeginButton->onClick.add(lifetime(), [this] { unlockBegin(); });
  if (unlockRiseButton) unlockRiseButton->onClick.add(lifetime(), [this] { unlockRise(); });
  refresh();
}

void dawnUnlockLevel::onDestroy() {
  auto& shared = runtime().shared<UnlockInstances>();
  if (shared.dawnInstance == this) shared.dawnInstance = nullptr;
}

void dawnUnlockLevel::refresh() {
  Prefs& prefs = platform().prefs;
  level = prefs.getInt(keys::kPlayerLevel, 0);
  xp = prefs.getInt(keys::kXp, 0);
  beginlock = prefs.getText(keys::kBeginLock, "");
  riselock = prefs.getText(keys::kRiseLock, "");
  // The loop copies each tuple, so the lock text and the flag travel as pointers; writing through
  // reported sets the member and keeps the message from repeating at the next refresh.
  for (auto [key, value, reported] : {std::tuple{keys::kBeginLock, &beginlock, &reported_[0]},
                                      std::tuple{keys::kRiseLock, &riselock, &reported_[1]}}) {
    if (value->empty() || lockStateOf(*value) != LockState::AsAuthored || *reported) continue;
    *reported = true;
    platform().log.error(fmt::format(
        "\"{}\" holds \"{}\", neither \"locked\" nor \"unlocked\": the chapter shows as authored",
        key, *value));
  }
  const Chapter& begin = chapter(ChapterId::Begin);
  // For a chapter of 10 levels, 9 completed leave this false and the tenth makes it true.
  beginFinished = countCompleted(readCompletion(prefs, begin), begin.length) >= begin.length;
  if (beginReqText) beginReqText->text = tr(kBeginRequirement);
  // riseOpens reads level, xp and beginFinished, so this has to come after all three are set.
  if (riseReqText) riseReqText->text = riseRequirementText(beginFinished, riseOpens());
  // A button that would only say "Not yet" waits for begin instead.
  if (riseAfterBegin && unlockRiseButton) unlockRiseButton->setInteractable(riseOpens());
  check();
}

bool dawnUnlockLevel::riseOpens() const {
  if (riseAfterBegin && !beginFinished) return false;
  // With riseLevelReq 5 and xpReqRise 40, level 5 with 39 experience stays shut, level 5 with 40
  // opens, and level 6 opens even with 0.
  return riseDecision(level, xp, riseLevelReq, xpReqRise) == DawnUnlock::Open;
}

void dawnUnlockLevel::check() {
  drawLock(beginlock, unlockScreenBegin, beginStuff);
  drawLock(riselock, unlockScreenRise, riseStuff);
}

void dawnUnlockLevel::unlockBegin() {
  if (beginDecision(level, beginLevelReq) == DawnUnlock::NotEnough) {
    if (notEnoughPanel) notEnoughPanel->setShown(true);
    return;
  }
  if (congratsScreen) congratsScreen->setShown(true);
  if (coro) coro->waitBegin();
  platform().prefs.setText(keys::kBeginLock, kUnlocked);
}

void dawnUnlockLevel::unlockRise() {
  if (!riseOpens()) {
    if (notEnoughPanel) notEnoughPanel->setShown(true);
    return;
  }
  if (congratsScreen) congratsScreen->setShown(true);
  if (coro) coro->waitRise();
  platform().prefs.setText(keys::kRiseLock, kUnlocked);
}

void dawnCoroutine::onCreate() {
  openSound = screenFx(*this);
}

void dawnCoroutine::waitBegin() {
  wait(unlockBegin);
}
void dawnCoroutine::waitRise() {
  wait(unlockRise);
}

// Both chapters share this sequence; the overlay is passed as a parameter for the same lifetime
// reason as in coroutineTime, and may be null, in which case the cue and the redraw still happen.
void dawnCoroutine::wait(ScreenObject* overlay) {
  startSequence([](dawnCoroutine& self, ScreenObject* overlay) -> Sequence {
    co_await waitSeconds(self.time);
    if (overlay) overlay->setShown(false);
    if (self.openSound) self.openSound->sfxIntro();
    if (dawnUnlockLevel* screen = self.runtime().shared<UnlockInstances>().dawnInstance) {
      screen->refresh();
    }
  }(*this, overlay));
}

}  // namespace lq::progress
