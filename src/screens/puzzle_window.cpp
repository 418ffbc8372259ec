/*
 * Compares the window's size each frame with the size last laid out, and does nothing while they
 * match. On a difference, apply() asks arrangePuzzle for the new places and writes them to
 * whichever parts are set. Its result tells update() whether the board's rows must be laid out
 * again.
 */
#include "screens/puzzle_window.h"

#include "platform/runtime.h"

namespace lq::screens {

namespace {
void put(ScreenObject* o, const puzzle::GroupPlace& at) {
  if (!o) return;
  o->rect.x = at.centre.x;
  o->rect.y = at.centre.y;
  o->visual.scale = at.scale;
}
}  // namespace

bool ArrangePuzzle::apply(Vec2 visible) {
  applied_ = visible;
  const puzzle::PuzzleArrangement a = puzzle::arrangePuzzle(visible, keyRows);
  put(topControls, a.topControls);
  put(hintControls, a.hintControls);
  put(keyboard, a.keyboard);
  put(card, a.card);
  if (background) background->rect = a.window;
  if (panel) panel->rect = a.window;
  if (author) {
    author->owner().rect = a.author;
    author->fontSize = authorFont * a.authorScale;
  }
  if (fit) {
    fit->area = a.boardArea;
    fit->maxScale = a.boardZoom;
  }
  bool again = false;
  if (rowCanvas && rowCanvas->rect.width != a.rowWidth) {
    rowCanvas->rect.width = a.rowWidth;
    again = true;
  }
  if (board) {
    // The room is the area before zooming: 600 wide at a zoom of 1.5 gives 400.
    const puzzle::BoardRoom room{a.boardArea.width / a.boardZoom, a.boardArea.height / a.boardZoom,
                                 a.boardGrowth};
    if (board->room.width != room.width || board->room.height != room.height ||
        board->room.grow != room.grow)
      again = true;
    board->room = room;
  }
  return again;
}

void ArrangePuzzle::onCreate() {
  runtime().drawWholeWindow();
}

void ArrangePuzzle::update(float) {
  const Vec2 visible = runtime().screenSize();
  // The starting value of -1, -1 matches no real window, so the first frame lays out unless
  // apply() has already run for this size.
  if (visible == applied_) return;
  const bool again = apply(visible);
  // A solved board's letters have gone to the closing figure: it stays as it stands.
  if (again && board && !(panel && panel->shownSelf())) board->relayoutKeeping();
}

}  // namespace lq::screens
