#pragma once
#include "platform/component.h"
#include "platform/object.h"
#include "platform/text_label.h"
#include "puzzle/board.h"
#include "puzzle/puzzle_arrangement.h"
#include "screens/screen_parts.h"

namespace lq::screens {

// Lays the puzzle screen out for the window it is in (puzzle::arrangePuzzle): the groups
// of controls, the keys, the board's room, the author line, the completed card and the
// backdrop, again whenever the window changes, the board laid out anew (keeping what it
// shows) when its rows get another width or room. The screen is drawn over the whole
// window, letterbox included.
class ArrangePuzzle : public ComponentOf<ArrangePuzzle> {
 public:
  ScreenObject* topControls = nullptr;
  ScreenObject* hintControls = nullptr;
  ScreenObject* keyboard = nullptr;
  ScreenObject* background = nullptr;
  ScreenObject* panel = nullptr;  // the completed panel's dimming
  ScreenObject* card = nullptr;
  ScreenObject* rowCanvas = nullptr;  // the rows wrap at its width
  FitBoard* fit = nullptr;
  puzzle::instantiateInputField* board = nullptr;
  TextLabel* author = nullptr;
  float authorFont = 18;
  int keyRows = 4;

  // Places everything for `visible`; true when the board's rows need laying out again.
  bool apply(Vec2 visible);
  void onCreate() override;
  void update(float dt) override;
  bool resting() const override { return true; }  // follows the window

 private:
  Vec2 applied_{-1, -1};
};

}  // namespace lq::screens
