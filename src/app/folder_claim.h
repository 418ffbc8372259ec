#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "app/stderr_log.h"
#include "backends/sqlite/folder_owner.h"

namespace lq::app {

// This run's hold on its data folder: the lock, and the socket a second start knocks on.
class FolderClaim {
 public:
  enum class Outcome { Play, AlreadyRunning };

  // Takes the folder for this run. A folder held by a running game is not played on: a
  // player's start (`player`) asks that game to come to the front and says so; any other
  // run (a picture, the QA bot) says so as an error. A folder held by something else for
  // a moment (a tool command) is waited for. A lock that cannot be made at all does not
  // stop the game: the store says what it cannot save.
  Outcome claim(const std::filesystem::path& dir, bool player, StderrLog& log);

  // Brings the window to the front; true when there is one. Set while a window is open.
  std::function<bool()> raise;
  // Answers knocks; called once a frame.
  void poll();

 private:
  sqlite::FolderLock lock_;
  std::unique_ptr<sqlite::OwnerDoor> door_;
};

}  // namespace lq::app
