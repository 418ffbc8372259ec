#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace lq::progress {

// The closing figure of a solved quote. beginSetup (the completion screen's event, never
// the screen's creation) takes the board's letters out of their capsule into one row per
// line of the quote, marks where words start from the letters' positions, and runs three
// repeating steps: the letters settle at size 22, slide together row by row, and the rows
// move one after another to the heights 250, 220, 190, ... in `rowLine`'s space, where
// horizontal 0 is the rows' centre. Each step stops itself when its work is done.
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
  void slideOnce(float frameTime);
  bool setUp_ = false;
  float slideDue_ = 0;
};

}  // namespace lq::progress
