/*
 * Renames a file and its -wal and -shm companions to an unused name stamped with the UTC time.
 * Candidate names are tried in turn until one has no companions and the main file's rename
 * succeeds; the companions follow under that same name. The helpers leave the reason for a failed
 * rename in errno, which decides between trying the next name and giving up.
 */
#include "backends/sqlite/move_aside.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace lq::sqlite {

namespace fs = std::filesystem;

namespace {

// The time part has no colons: 14:07:09 becomes T140709.
std::string utcStamp(std::chrono::system_clock::time_point now) {
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H%M%S", &tm);
  return buf;
}

// symlink_status does not follow links, so a dangling link still counts as taken.
bool taken(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
  return fs::path(p.string() + std::string(suffix));
}

// Renames without ever replacing what is at `to`; false with errno set otherwise.
bool renameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without RENAME_NOREPLACE: check first; only we write this folder.
  if (taken(to)) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

MoveAsideResult moveAside(const fs::path& file, std::chrono::system_clock::time_point now) {
  const std::string base = file.string() + ".damaged-" + utcStamp(now);
  for (int n = 1; n < 1000; ++n) {
    // The first try is the bare stamp, the second ends in -2, the last in -999.
    fs::path target = n == 1 ? fs::path(base) : fs::path(fmt::format("{}-{}", base, n));
    // SQLite finds a journal by its database's name, so an old one here would be paired with the
    // moved file.
    if (taken(withSuffix(target, "-wal")) || taken(withSuffix(target, "-shm"))) continue;
    if (!renameNoReplace(file, target)) {
      if (errno == EEXIST || errno == ENOTEMPTY) continue;
      return {{},
              fmt::format("cannot rename {} to {}: {}", file.string(), target.string(),
                          std::strerror(errno))};
    }
    // The result keeps the target even if a companion then fails, so path and error can both be
    // set.
    MoveAsideResult result{target, {}};
    for (const char* companion : {"-wal", "-shm"}) {
      fs::path from = withSuffix(file, companion);
      if (!taken(from)) continue;
      if (!renameNoReplace(from, withSuffix(target, companion))) {
        // A journal left behind would be replayed into the fresh store: report it.
        result.error = fmt::format("cannot move {} aside: {}", from.string(), std::strerror(errno));
      }
    }
    return result;
  }
  return {{}, fmt::format("no free name to move {} aside", file.string())};
}

}  // namespace lq::sqlite
