/*
 * Plays one level of a chapter through the game's own controls and reports whether it got back to
 * the chapter screen. afterFrame is the driver, meant to be called once a frame: it runs one step
 * of the current stage, and the stage methods move on through enter or stop the run through fail.
 * Taps go through the runtime's hit test, so a hidden or covered control is refused with a reason.
 * That reason is kept in lastWhy_ and ends up in the message if the stage runs out of frames.
 * Between stages reach can pause the run at a moment worth a picture.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "menus/menu_wheel.h"
#include "platform/button.h"
#include "platform/text_field.h"
#include "progress/chapters.h"
#include "progress/level_string.h"
#include "progress/unlock_rules.h"
#include "puzzle/board.h"
#include "puzzle/field_name.h"
#include "puzzle/keyboard_handler.h"
#include "puzzle/puzzle_screen.h"
#include "screens/screen_names.h"

namespace lq::app {

namespace names = screens::names;

// The wording has to fit the timeout message, as in "filling the board took more than 600 frames".
const char* stageName(AutoplayStage s) {
  switch (s) {
    case AutoplayStage::OpenChapter:
      return "opening the chapter screen";
    case AutoplayStage::LaunchLevel:
      return "launching the level";
    case AutoplayStage::WaitPuzzle:
      return "waiting for the puzzle screen";
    case AutoplayStage::FillBoard:
      return "filling the board";
    case AutoplayStage::WaitCompleted:
      return "waiting for the completed panel";
    case AutoplayStage::Return:
      return "returning to the chapter screen";
    case AutoplayStage::Finished:
      return "finished";
  }
  return "?";
}

// The parameter is moved from, so the screen name is taken from target_. Members are initialised
// in declaration order, so target_ must stay declared before chapterScreen_.
Autoplay::Autoplay(Runtime& rt, AutoplayTarget target, AutoplayLimits limits)
    : rt_(rt),
      target_(std::move(target)),
      limits_(limits),
      chapterScreen_(names::chapterScreen(target_.chapter)) {}

// Gives the new stage a full frame allowance and drops the old stage's reason. The tap frame of
// -1000 lets the first tap go out at once: at frame 20 the distance is 1020, which passes a
// retryFrames of 30.
void Autoplay::enter(AutoplayStage s) {
  stage_ = s;
  stageFrames_ = 0;
  lastWhy_.clear();
  lastTapFrame_ = -1000;
}

// Ends the run: afterFrame does no more stage work once the status is not Running. The reason gets
// the target in front, as in "mind:3: ...".
void Autoplay::fail(std::string reason) {
  status_ = AutoplayStatus::Failed;
  failure_ = fmt::format("{}:{}: {}", target_.chapter, target_.level, reason);
}

// The cast keeps the subtraction signed, which the negative start value of lastTapFrame_ needs.
bool Autoplay::retryDue() const {
  return static_cast<long long>(rt_.frameCount()) - lastTapFrame_ >= limits_.retryFrames;
}

// Taps the centre of the object, and only after checking that the tap would arrive. On false, why
// holds the cause; on true it is emptied.
bool tapObject(Runtime& rt, ScreenObject& o, std::string& why) {
  const Vec2 p = o.placement().centre;
  if (!o.shownInHierarchy()) {
    why = fmt::format("\"{}\" is hidden", o.name());
    return false;
  }
  // The canvas, or the whole window for a screen laid out there.
  const Vec2 seen = rt.drawsWholeWindow() ? rt.screenSize() : Vec2{kCanvasWidth, kCanvasHeight};
  // Positions are measured from the middle of the screen, so the limit is half its size: with a
  // width of 480, x may run from -240 to 240, edges included.
  if (std::fabs(p.x) > seen.x / 2 || std::fabs(p.y) > seen.y / 2) {
    why = fmt::format("\"{}\" lies outside the screen at ({:.0f}, {:.0f})", o.name(), p.x, p.y);
    return false;
  }
  // The tap reaches the target when the topmost object under it is the target or lies on it
  // (a label, a picture of the button).
  ScreenObject* hit = rt.hitTest(p);
  bool reached = false;
  for (ScreenObject* h = hit; h && !reached; h = h->parent()) reached = h == &o;
  if (!reached) {
    why = hit ? fmt::format("\"{}\" is covered by \"{}\"", o.name(), hit->name())
              : fmt::format("nothing takes a tap on \"{}\"", o.name());
    return false;
  }
  rt.pointerDown(p);
  rt.pointerUp(p);
  why.clear();
  return true;
}

// Only a delivered tap starts the retry wait; after a refused one the caller may try again on the
// next frame.
bool Autoplay::tap(ScreenObject& o, std::string& why) {
  if (!tapObject(rt_, o, why)) return false;
  lastTapFrame_ = static_cast<long long>(rt_.frameCount());
  return true;
}

// Looks the name up afresh on each call, so callers need not hold a pointer across a screen
// change. Null when there is no screen or no such object.
ScreenObject* Autoplay::onScreen(std::string_view name) const {
  ScreenObject* root = rt_.screenRoot();
  return root ? root->find(name) : nullptr;
}

puzzle::instantiateInputField* Autoplay::board() const {
  ScreenObject* o = onScreen(puzzle::names::kBoard);
  return o ? o->getComponent<puzzle::instantiateInputField>() : nullptr;
}

// The panel may exist while hidden, so finding it is not enough; a hidden parent also counts as
// not shown.
bool Autoplay::completedShown() const {
  ScreenObject* panel = onScreen(puzzle::names::kCompletedPanel);
  return panel && panel->shownInHierarchy();
}

// Starts the pause for a moment. With holdFrames 30 at Completed and readFrames 120, the pause is
// 120 frames. With no frames to wait heldNow_ is set here; otherwise afterFrame sets it when the
// count reaches 0.
void Autoplay::reach(ShotMoment m) {
  int frames = limits_.holdAt == m ? limits_.holdFrames : 0;
  if (m == ShotMoment::Completed) frames = std::max(frames, limits_.readFrames);
  holding_ = m;
  holdLeft_ = frames;
  if (frames <= 0) heldNow_ = m;
}

AutoplayStatus Autoplay::afterFrame() {
  // heldNow_ lasts for one call, so the caller has to read it before the next frame.
  heldNow_.reset();
  if (status_ != AutoplayStatus::Running) return status_;
  // Paused frames return before stageFrames_ grows, so a long hold cannot cause a timeout.
  if (holdLeft_ > 0) {
    if (--holdLeft_ == 0) heldNow_ = holding_;
    return status_;
  }
  // With a limit of 600 the stage gets 600 calls, and the 601st fails.
  if (++stageFrames_ > limits_.framesPerStage) {
    fail(fmt::format("{} took more than {} frames{}{}", stageName(stage_), limits_.framesPerStage,
                     lastWhy_.empty() ? "" : ": ", lastWhy_));
    return status_;
  }
  switch (stage_) {
    case AutoplayStage::OpenChapter:
      openChapter();
      break;
    case AutoplayStage::LaunchLevel:
      launchLevel();
      break;
    case AutoplayStage::WaitPuzzle:
      waitPuzzle();
      break;
    case AutoplayStage::FillBoard:
      fillBoard();
      break;
    case AutoplayStage::WaitCompleted:
      waitCompleted();
      break;
    case AutoplayStage::Return:
      returnToChapter();
      break;
    case AutoplayStage::Finished:
      status_ = AutoplayStatus::Done;
      break;
  }
  return status_;
}

void Autoplay::openChapter() {
  if (!rt_.screens().find(chapterScreen_)) {
    fail(fmt::format("the game has no chapter screen \"{}\"", chapterScreen_));
    return;
  }
  // The bot opens the chapter screen itself, as the path screen's open button would, so it
  // plays only what a player could reach.
  if (const Chapter* c = findChapter(target_.chapter)) {
    const std::string lock = rt_.platform().prefs.getText(c->lockKey, "");
    // A missing key reads as empty text and so counts as locked.
    if (lock != progress::kUnlocked) {
      fail(
          fmt::format("the chapter is locked (\"{}\" is \"{}\"): unlock it on its path screen "
                      "first, or store \"unlocked\" under \"{}\"",
                      c->lockKey, lock, c->lockKey));
      return;
    }
  }
  if (rt_.currentScreen() != chapterScreen_) rt_.loadScreen(chapterScreen_);
  enter(AutoplayStage::LaunchLevel);
}

void Autoplay::launchLevel() {
  if (rt_.currentScreen() != chapterScreen_) return;  // the load lands at the end of a frame
  const std::string name = names::levelButton(target_.level);
  ScreenObject* o = onScreen(name);
  Button* button = o ? o->getComponent<Button>() : nullptr;
  if (!button) {
    fail(fmt::format("\"{}\" has no level button \"{}\"", chapterScreen_, name));
    return;
  }
  if (const Chapter* c = findChapter(target_.chapter)) {
    const std::string done = readCompletion(rt_.platform().prefs, *c);
    // Checked before the button's state, so that a completed level gets its own message.
    if (isLevelCompleted(done, target_.level)) {
      fail(
          fmt::format("the level is completed already (\"{}\" is \"{}\"), so its button opens "
                      "the read panel; start from a fresh --data-dir",
                      c->levelKey, done));
      return;
    }
    if (!button->interactable()) {
      fail(fmt::format("the level is not open yet: levels open in order (\"{}\" is \"{}\")",
                       c->levelKey, done));
      return;
    }
  }
  // After a tap the screen gets retryFrames to react before the route is worked out again, so the
  // stage opens the wheel one tap at a time.
  if (!retryDue()) return;
  // On a chapter wheel the level's segment opens first, as a player opens it.
  const menus::WheelRoute route = menus::routeToLevel(*rt_.screenRoot(), *o);
  if (!route.ready) {
    if (route.tapNext) {
      tap(*route.tapNext, lastWhy_);
    } else {
      lastWhy_ = fmt::format("the wheel does not open the segment of \"{}\"", name);
    }
    return;
  }
  // The next stage does not tap, so a launch that leads nowhere ends as its timeout.
  if (tap(*o, lastWhy_)) enter(AutoplayStage::WaitPuzzle);
}

void Autoplay::waitPuzzle() {
  puzzle::instantiateInputField* b = board();
  // The board can be there before its fields are, and typing needs the fields.
  if (b && !b->liveFields().empty()) {
    enter(AutoplayStage::FillBoard);
    reach(ShotMoment::Puzzle);
  }
}

// Makes at most one tap a call, either to focus a field or to press a key, and checks the key's
// effect on the next call.
void Autoplay::fillBoard() {
  if (completedShown()) {
    enter(AutoplayStage::Return);
    reach(ShotMoment::Completed);
    return;
  }
  puzzle::instantiateInputField* b = board();
  if (!b) {
    fail(fmt::format("the puzzle screen went away while solving (now on \"{}\")",
                     rt_.currentScreen()));
    return;
  }
  const auto fields = b->liveFields();
  if (pressedFor_) {
    // The key pressed last frame must have filled its field.
    const puzzle::keyboardStop* before = pressedFor_;
    pressedFor_ = nullptr;
    // The remembered pointer is only compared, never read through, because the board may have
    // dropped that field since the press.
    for (const puzzle::keyboardStop* f : fields) {
      if (f == before && f->text().empty()) {
        fail(fmt::format(
            "pressing \"{}\" left field \"{}\" empty",
            puzzle::names::keyName(puzzle::keyLetter(puzzle::correctCharacter(f->owner().name()))),
            f->owner().name()));
        return;
      }
    }
    if (!typedOne_) {
      typedOne_ = true;
      reach(ShotMoment::Typing);
      // While holding, no further key may change the picture; without a hold, typing goes on in
      // this same call.
      if (holdLeft_ > 0) return;
    }
  }
  TextField* focused = rt_.focus().selected();
  puzzle::keyboardStop* target = nullptr;
  // A focused empty field comes first, which follows the game's own focus move and saves a tap.
  // Otherwise the first empty field is taken.
  for (puzzle::keyboardStop* f : fields) {
    if (f == focused && f->editable() && f->text().empty()) target = f;
  }
  for (puzzle::keyboardStop* f : fields) {
    if (!target && f->editable() && f->text().empty()) target = f;
  }
  if (!target) {
    enter(AutoplayStage::WaitCompleted);
    return;
  }
  const std::string& name = target->owner().name();
  if (focused != target) {
    // A key press also starts this wait, so the game has time to move the focus itself before the
    // bot taps a field.
    if (!retryDue()) return;
    if (tap(target->owner(), lastWhy_)) {
      // Written ahead of time: it is reported only if the focus never comes and the stage times
      // out.
      lastWhy_ = fmt::format("tapping field \"{}\" did not give it focus", name);
    }
    return;
  }
  // A field is named masked character, right character, position: "*E12"; an accented
  // letter is typed with its base letter's key.
  const char32_t letter = puzzle::keyLetter(puzzle::correctCharacter(name));
  puzzle::keyboardHandler* keyboard = b->keyboard;
  if (ScreenObject* k = onScreen(puzzle::names::kKeyboard); !keyboard && k) {
    keyboard = k->getComponent<puzzle::keyboardHandler>();
  }
  Button* key = keyboard ? keyboard->keyOf(letter) : nullptr;
  if (!key) {
    fail(fmt::format("no on-screen key for the letter of field \"{}\"", name));
    return;
  }
  if (!key->interactable()) {
    fail(fmt::format("\"{}\" is disabled, but field \"{}\" needs it", key->owner().name(), name));
    return;
  }
  if (tap(key->owner(), lastWhy_)) {
    // Makes the next call check that this field was filled.
    pressedFor_ = target;
    ++keyPresses_;
  }
}

void Autoplay::waitCompleted() {
  if (completedShown()) {
    enter(AutoplayStage::Return);
    reach(ShotMoment::Completed);
    return;
  }
  // New empty fields (a hint undone, a reset) send the bot back to typing.
  if (puzzle::instantiateInputField* b = board()) {
    // Keeps the first mismatch for the timeout message; a wrong letter does not end the run by
    // itself.
    std::string wrong;
    for (const puzzle::keyboardStop* f : b->liveFields()) {
      if (f->editable() && f->text().empty()) {
        enter(AutoplayStage::FillBoard);
        return;
      }
      const std::string& n = f->owner().name();
      if (n.size() > 1 && f->text() != std::string(1, n[1]) && wrong.empty()) wrong = n;
    }
    lastWhy_ = wrong.empty() ? "every field is filled, yet the completed panel is not shown"
                             : fmt::format("field \"{}\" shows a wrong letter", wrong);
  }
}

void Autoplay::returnToChapter() {
  if (rt_.currentScreen() == chapterScreen_) {
    enter(AutoplayStage::Finished);
    // Set here so that the caller sees Done in this call, not a frame later.
    status_ = AutoplayStatus::Done;
    return;
  }
  // While the board is still there the return has not happened yet; a missing board means that
  // some other screen opened.
  if (!board()) {
    fail(fmt::format("the return control opened \"{}\", not \"{}\"", rt_.currentScreen(),
                     chapterScreen_));
    return;
  }
  ScreenObject* ret = onScreen(names::kReturn);
  if (!ret || !ret->getComponent<Button>()) {
    fail(fmt::format("the completed panel has no return control \"{}\"", names::kReturn));
    return;
  }
  if (!retryDue()) return;
  if (tap(*ret, lastWhy_)) {
    lastWhy_ = fmt::format("tapping \"{}\" did not open \"{}\"", names::kReturn, chapterScreen_);
  }
}

}  // namespace lq::app
