/*
 * Builds a fixed list of small steps up front, then works through it one frame at a time. Each
 * step is a function asked once a frame whether it is finished; afterFrame moves to the next when
 * it says yes, and gives up when one step takes too many frames. The helpers only append steps, so
 * the order of calls in plan is the order of play. Puzzle levels are handed to a nested Autoplay,
 * whose failure ends the whole run.
 */
#include "app/path_autoplay.h"

#include <fmt/format.h>

#include "platform/button.h"
#include "screens/screen_names.h"

namespace lq::app {

namespace names = screens::names;

// Only queues the steps; nothing is tapped before the first afterFrame. The steps capture `this`,
// so the object must stay where it was built.
PathAutoplay::PathAutoplay(Runtime& rt, AutoplayLimits limits) : rt_(rt), limits_(limits) {
  plan();
}

void PathAutoplay::plan() {
  // The first launch opens the guided tutorial; the bot takes its skip.
  waitScreen(std::string(menus::flow::kTutorial));
  tapWhenReady(std::string(names::kBack));
  waitScreen(std::string(names::kHub));
  tapWhenReady("DawnStart");
  waitScreen(std::string(names::kDawnPath));
  unlockAndOpen("Begin", names::chapterScreen("begin"), "unlocked begin");
  play("begin", 1);
  tapWhenReady(std::string(names::kBack));
  waitScreen(std::string(names::kDawnPath));
  unlockAndOpen("Dawn", names::chapterScreen("dawn"), "unlocked dawn");
  play("dawn", 1);
  tapWhenReady(std::string(names::kBack));
  waitScreen(std::string(names::kDawnPath));
  tapWhenReady(std::string(names::kBack));
  waitScreen(std::string(names::kHub));
  tapWhenReady("Journey");
  waitScreen(std::string(names::kJourney));
  tapWhenReady("UnlockMindButton");
  waitShown("NotEnoughPanel", true);
  // Reached only after the panel has shown, so the note records a refusal that was seen. It
  // finishes on its first frame and needs no waiting text.
  steps_.push_back({"", [this](std::string&) {
                      done_.push_back("mind refused: not enough quotes yet");
                      return true;
                    }});
  tapWhenReady("NotEnoughPanelClose");
  waitShown("NotEnoughPanel", false);
}

void PathAutoplay::waitScreen(std::string name) {
  steps_.push_back(
      {fmt::format("waiting for the screen \"{}\"", name), [this, name](std::string& why) {
         why = fmt::format("the game is on \"{}\"", rt_.currentScreen());
         return rt_.currentScreen() == name;
       }});
}

void PathAutoplay::tapWhenReady(std::string name) {
  steps_.push_back({fmt::format("tapping \"{}\"", name), [this, name](std::string& why) {
                      ScreenObject* o = onScreen(name);
                      if (!o) {
                        why = fmt::format("no \"{}\" on \"{}\"", name, rt_.currentScreen());
                        return false;
                      }
                      // An object without a Button is tapped all the same; only a button that
                      // can't be pressed now holds the step back.
                      auto* b = o->getComponent<Button>();
                      if (b && !b->interactable()) {
                        why = fmt::format("\"{}\" cannot be pressed", name);
                        return false;
                      }
                      // lastTap_ is shared by all tap steps, so this also spaces taps on different
                      // objects. With retryFrames at 20 and a tap on frame 200, the next waits
                      // until frame 220.
                      if (static_cast<long long>(rt_.frameCount()) - lastTap_ <
                          limits_.retryFrames) {
                        return false;
                      }
                      return tap(*o, why);
                    }});
}

void PathAutoplay::waitShown(std::string name, bool shown) {
  steps_.push_back({fmt::format("waiting for \"{}\" to {}", name, shown ? "show" : "go"),
                    [this, name, shown](std::string& why) {
                      ScreenObject* o = onScreen(name);
                      why = o ? "" : fmt::format("no \"{}\"", name);
                      // The object must exist even when waiting for it to go: one missing from the
                      // tree keeps the step waiting, and only a hidden one ends it.
                      return o && o->shownInHierarchy() == shown;
                    }});
}

void PathAutoplay::unlockAndOpen(const std::string& title, std::string chapterScreen,
                                 std::string note) {
  // The title is part of the object names: "Begin" gives UnlockBeginButton, UnlockScreenBegin and
  // OpenBeginButton.
  tapWhenReady("Unlock" + title + "Button");
  waitShown("CongratsScreen", true);
  tapWhenReady("CongratsScreenClose");
  // The transition takes the lock away and the screen is drawn anew.
  waitShown("UnlockScreen" + title, false);
  steps_.push_back({"", [this, note](std::string&) {
                      done_.push_back(note);
                      return true;
                    }});
  tapWhenReady("Open" + title + "Button");
  waitScreen(std::move(chapterScreen));
}

void PathAutoplay::play(std::string chapter, int level) {
  steps_.push_back(
      {fmt::format("playing {}:{}", chapter, level), [this, chapter, level](std::string& why) {
         // Built on the step's first frame rather than in plan, when the chapter's screen has
         // already been reached.
         if (!level_) level_.emplace(rt_, AutoplayTarget{chapter, level}, limits_);
         const AutoplayStatus s = level_->afterFrame();
         stepFrames_ = 0;  // the level bot bounds its own stages
         if (s == AutoplayStatus::Failed) {
           why = level_->failure();
           // Setting status_ here lets afterFrame tell a failed level from one still being played,
           // as both return false.
           failure_ = fmt::format("autoplay-path: {}", why);
           status_ = AutoplayStatus::Failed;
           return false;
         }
         if (s != AutoplayStatus::Done) return false;
         done_.push_back(fmt::format("played {}:{}", chapter, level));
         // Emptied so that the next play step builds a bot for its own level.
         level_.reset();
         return true;
       }});
}

ScreenObject* PathAutoplay::onScreen(std::string_view name) const {
  ScreenObject* root = rt_.screenRoot();
  return root ? root->find(name) : nullptr;
}

bool PathAutoplay::tap(ScreenObject& o, std::string& why) {
  if (!tapObject(rt_, o, why)) return false;
  // Recorded only when the tap succeeded, so a failed one may be tried again on the next frame.
  lastTap_ = static_cast<long long>(rt_.frameCount());
  return true;
}

AutoplayStatus PathAutoplay::afterFrame() {
  if (status_ != AutoplayStatus::Running) return status_;
  if (next_ >= steps_.size()) return status_ = AutoplayStatus::Done;
  Step& step = steps_[next_];
  std::string why;
  if (step.run(why)) {
    ++next_;
    stepFrames_ = 0;
    if (next_ >= steps_.size()) status_ = AutoplayStatus::Done;
    return status_;
  }
  // Keeps the level's own failure text from being replaced by the timeout message below.
  if (status_ == AutoplayStatus::Failed) return status_;
  // The count restarts with each step. With framesPerStage at 600, the 601st unfinished frame
  // fails the run, and the last `why` is added to the message.
  if (++stepFrames_ > limits_.framesPerStage) {
    status_ = AutoplayStatus::Failed;
    failure_ = fmt::format("autoplay-path: {} took more than {} frames{}{}", step.what,
                           limits_.framesPerStage, why.empty() ? "" : ": ", why);
  }
  return status_;
}

}  // namespace lq::app
