#include "app/folder_claim.h"

#include <chrono>
#include <string>
#include <thread>

#include <fmt/format.h>

namespace lq::app {

namespace {
using namespace std::chrono_literals;
// A tool command holds the folder for milliseconds; a game that is still starting opens
// its socket within a moment of taking the lock.
constexpr auto kPatience = 3s;
constexpr auto kStep = 50ms;
}  // namespace

FolderClaim::Outcome FolderClaim::claim(const std::filesystem::path& dir, bool player,
                                        StderrLog& log) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  sqlite::Answer answer = sqlite::Answer::None;
  for (;;) {
    const sqlite::Claim c = lock_.take(dir);
    if (c == sqlite::Claim::Taken) {
      std::string error;
      door_ = sqlite::OwnerDoor::open(dir, error);
      if (!door_) log.info(fmt::format("a second start cannot reach this one: {}", error));
      return Outcome::Play;
    }
    if (c == sqlite::Claim::Unavailable) {
      log.info(fmt::format("the data folder cannot be locked ({}); playing on", lock_.error()));
      return Outcome::Play;
    }
    // A game answers between frames; one still opening its window answers at its first.
    answer = sqlite::knockOnOwner(dir, player, kPatience);
    if (answer != sqlite::Answer::None || std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(kStep);
  }
  const std::string where = dir.string();
  if (!player) {
    log.error(fmt::format(
        "Lumenquill is already running on {}; one copy plays on a data folder at a time, so "
        "this run did not start",
        where));
  } else if (answer == sqlite::Answer::Raised) {
    log.notice(
        fmt::format("Lumenquill is already running on {}; its window is brought to the "
                    "front",
                    where));
  } else {
    log.notice(fmt::format("Lumenquill is already running on {}", where));
  }
  return Outcome::AlreadyRunning;
}

void FolderClaim::poll() {
  if (door_) door_->poll([this] { return raise && raise(); });
}

}  // namespace lq::app
