#pragma once
#include <memory>

#include "content/chapter.h"
#include "platform/prefs.h"

namespace lq::app {

// The first level played through once on a throwaway game of its own (its own store in
// memory, silent services, nothing drawn), one frame a call, while the page is idle after
// its first frame: the browser compiles the program's code the first time it runs, so the
// player's first letter and first solve would otherwise pay for compiling the code they
// run (landing a letter, the solve, the completed panel's layout). The player's game and
// store are never touched; only the language setting is read from the player's store.
class WarmUp {
 public:
  WarmUp(const content::Content& content, const Prefs& player);
  ~WarmUp();
  WarmUp(const WarmUp&) = delete;
  WarmUp& operator=(const WarmUp&) = delete;

  // One frame of the throwaway game; false once it is done with (solved and its panel
  // shown, or given up on: nothing here can fail the player's game).
  bool step();

 private:
  struct Game;
  std::unique_ptr<Game> game_;
  int stage_ = 0;
  int frames_ = 0;
};

}  // namespace lq::app
