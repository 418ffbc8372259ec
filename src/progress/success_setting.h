#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace lq::progress {

// The closing figure of a solved quote. beginSetup (the completion screen's event, never
// the screen's creation) takes the board's letters out of their capsule into one row per
// line of the quote, marks where words start from the letters' places in the quote, and
// runs three repeating steps: the letters settle at size 22, slide together into rows
// centred on horizontal 0 of `rowLine`, and the rows move to the heights 250, 220, 190,
// ... in `rowLine`'s space. Letters and rows all move at once, each the same share of its
// way, and are settled 1.2 s after the set-up; each step stops itself when done.
class successSetting : public ComponentOf<successSetting> {
 public:
  // Authored: the board's letters are the children of `quoteCapsule` (its first child is
  // the field template, no letter); the rows are made under `rowLine`.
  ScreenObject* quoteCapsule = nullptr;
  ScreenObject* rowLine = nullptr;

  // Working state. The per-letter and per-row lists hold as many entries as the quote
  // has letters and lines.
  std::vector<ScreenObject*> obj;
  std::vector<ScreenObject*> holders;
  std::int32_t sizeOfChar = 0;
  float fixedXDistance = 0;
  float y = 0, currentPosY = 0, currentPosX = 0;
  std::vector<float> lineVerNum;
  std::int32_t lineMultiply = 250;
  std::int32_t g = 0;
  std::vector<std::int32_t> countGameO;
  std::vector<std::int32_t> halfCount;
  std::vector<float> currentLoc;
  std::vector<float> newLoc;
  std::int32_t collectedCount = 0;
  float spaceIncrement = 40, normalIncrement = 20;
  std::int32_t px = 0, count = 0, q = 0, cur = 0, countText = 0;

  void beginSetup();
  void closerIn();
  void sizeLetters();
  void size();
  void closerInTwo();
  void moveRows();
  // Marks word starts again on the rows already made.
  void move();

  // Whether any of the three steps still runs.
  bool animating() const;
  // The letters of row `row`, in order.
  std::vector<ScreenObject*> rowLetters(std::size_t row) const;

 private:
  enum class Call { Size, Slide, Rows };
  void markWordStarts();
  // How far the slide and the rows have come, from 0 to 1.
  float progress() const;
  bool setUp_ = false;
  float startTime_ = 0;
  std::vector<float> startLoc_;      // each letter's horizontal position at the set-up
  std::vector<float> startHeights_;  // each row's height at the set-up
  std::unordered_map<const ScreenObject*, std::optional<std::int64_t>> places_;
};

}  // namespace lq::progress
