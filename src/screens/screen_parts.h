#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/text_field.h"
#include "platform/text_label.h"
#include "progress/pref_keys.h"
#include "screens/emblems.h"
#include "settings/component_ref.h"

// Small pieces of authored screens that read the saved state or the level record.
namespace lq::screens {

// Shows "N of M quotes" for one chapter, or for every chapter of a path, read when its
// screen is created.
class ChapterProgressLabel : public ComponentOf<ChapterProgressLabel> {
 public:
  std::vector<std::string> chapterKeys;
  TextLabel* label = nullptr;
  // "done/length" as the hub's cards write their counts, instead of "done of length quotes".
  bool compact = false;
  void onCreate() override;
};

// On the transition panel: shows the intro line of the level being opened.
class LevelIntroLabel : public ComponentOf<LevelIntroLabel> {
 public:
  TextLabel* label = nullptr;
  void update(float dt) override;
};

// Shows a stock of the store (coins unless told otherwise: "trials") and follows it in the
// frame it changes, whoever wrote it and however late in the frame: the label is brought
// up to date at the end of every frame, before the frame is drawn. A rise stored in a
// frame where `countUpThisFrame` was called counts up to the new value instead, starting in
// that frame (unless the player asked for reduced motion, which also ends a count at once);
// every other change, and every fall, shows at once.
class StoreCountLabel : public ComponentOf<StoreCountLabel> {
 public:
  std::string key{keys::kCoins};
  TextLabel* label = nullptr;
  void onCreate() override;
  void lateUpdate() override { refresh(); }
  // Awake only while it counts up; otherwise it follows what others change.
  bool resting() const override { return !counting_; }

  void countUpThisFrame(float seconds) { riseSeconds_ = seconds; }
  // The number on the label now, and whether it is still counting up to the stored one.
  std::optional<std::int32_t> showing() const { return showing_; }
  bool counting() const { return counting_; }

 private:
  void refresh();
  void show(std::int32_t n);
  std::optional<std::int32_t> shown_;  // the stored value last seen
  std::optional<std::int32_t> showing_;
  std::int32_t from_ = 0;
  float riseSeconds_ = 0;  // asked for this frame
  float seconds_ = 0;      // of the count under way
  float elapsed_ = 0;
  bool counting_ = false;
};
using CoinBalanceLabel = StoreCountLabel;

}  // namespace lq::screens

namespace lq {
class Image;
}

namespace lq::menus {
class UIswipper;
}

namespace lq::screens {

// The colour of a chapter's circle on a path screen follows its lock overlay: the open
// colour once the overlay is gone, the locked grey while it shows.
class CircleFollowsLock : public ComponentOf<CircleFollowsLock> {
 public:
  ScreenObject* overlay = nullptr;
  Color open;
  Color locked{0.2f, 0.2f, 0.2f, 1};
  void update(float dt) override;
  bool resting() const override { return true; }  // follows its overlay
};

// A chapter's emblem in the state the chapter is in: locked while its lock overlay shows
// (or, with no overlay, while the store does not hold it unlocked; begin is always open),
// complete once every quote is restored, open otherwise.
class EmblemFollowsChapter : public ComponentOf<EmblemFollowsChapter> {
 public:
  std::string chapter;
  ScreenObject* overlay = nullptr;
  void update(float dt) override;
  // It follows the overlay and the store, which change only by input or a timer.
  bool resting() const override { return true; }

 private:
  bool completeRead_ = false;
  bool complete_ = false;
  std::optional<EmblemState> shown_;
};

// The page dots under a swiper: the page it rests on, or glides to, is lit.
class PageDots : public ComponentOf<PageDots> {
 public:
  menus::UIswipper* swiper = nullptr;
  std::vector<Image*> pips;
  Color on, off;
  // The arrows, shown only where there is a page to go to.
  ScreenObject* previous = nullptr;
  ScreenObject* next = nullptr;
  void update(float dt) override;
};

}  // namespace lq::screens

namespace lq::screens {

// A chapter's progress ring: fills up to the share of completed levels when its screen
// is created, with "done/length" beside it.
class ChapterMeter : public ComponentOf<ChapterMeter> {
 public:
  std::string chapterKey;
  Image* ring = nullptr;
  TextLabel* label = nullptr;
  float riseSeconds = 0.8f;

  void onCreate() override;
  void update(float dt) override;
  float target() const { return target_; }

 private:
  float target_ = 0;
  float shown_ = 0;
};

}  // namespace lq::screens

namespace lq {
class Selectable;
}
namespace lq::puzzle {
class instantiateInputField;
}

namespace lq::screens {

// Keeps the quote's rows centred in the board's area and, when a long quote at a large
// letter size would run over the controls, shrinks them to fit. The board lays rows from
// the top left; this only moves and scales their container.
class FitBoard : public ComponentOf<FitBoard> {
 public:
  ScreenObject* rows = nullptr;  // the container the board fills
  Rect area;                     // where the rows may go, in the container's parent
  float maxScale = 1;            // above 1 where a wide window gives the rows more room
  // Past maxScale as far as the board's layout grew into its room (a short quote).
  const puzzle::instantiateInputField* board = nullptr;
  void update(float dt) override;
};

// While a control cannot be pressed its label turns to the mode's ink, faded: quieter
// than any live label (disabled keys read as disabled) and still legible on the faded
// control. Its own colour comes back when the control can be pressed again.
class FadeWhenDisabled : public ComponentOf<FadeWhenDisabled> {
 public:
  Selectable* control = nullptr;
  TextLabel* label = nullptr;
  float disabledAlpha = 0.6f;
  void update(float dt) override;
  bool resting() const override { return true; }  // follows its control

 private:
  Color kept_;                  // the label's colour while it was live
  std::optional<Color> shown_;  // the faded ink it shows while disabled
};

// On the object that holds a board's fields: the linked field that has the typing focus
// shows the focus picture instead of the linked one, so the field a key press fills is the
// one that stands out.
class FocusedFieldLook : public ComponentOf<FocusedFieldLook> {
 public:
  void update(float dt) override;
  bool resting() const override { return true; }  // follows the focus

 private:
  ComponentRef<TextField> framed_;
};

// A reward button shows a small lock while it has nothing to say yet.
class RewardLock : public ComponentOf<RewardLock> {
 public:
  TextLabel* label = nullptr;
  ScreenObject* lock = nullptr;
  void update(float dt) override;
  bool resting() const override { return true; }  // follows its label
};

}  // namespace lq::screens
