/*
 * Finds the folder for saved data from the environment and creates it. Reading the environment is
 * kept apart from choosing the path, so the choice rests on its argument alone. Creating folders
 * reports failure as text, with an empty string meaning success.
 */
#include "backends/sqlite/data_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace lq::sqlite {

namespace fs = std::filesystem;

DataDirEnv processDataDirEnv() {
  DataDirEnv env;
  if (const char* x = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = x;
  if (const char* h = std::getenv("HOME")) env.home = h;
  if (env.home.empty()) {
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
      // pw_dir points into buf, so the path is copied before buf goes out of scope.
      env.home = found->pw_dir;
    }
  }
  return env;
}

std::optional<fs::path> defaultDataDir(const DataDirEnv& env) {
  if (!env.xdgDataHome.empty() && fs::path(env.xdgDataHome).is_absolute()) {
    return fs::path(env.xdgDataHome) / "lumenquill";
  }
  if (!env.home.empty() && fs::path(env.home).is_absolute()) {
    return fs::path(env.home) / ".local" / "share" / "lumenquill";
  }
  return std::nullopt;
}

std::string makeOwnerOnlyDirs(const fs::path& dir) {
  if (dir.empty()) return "no folder named";
  // Walk down from the first missing component so each one we create gets 0700 and
  // nothing that already exists is touched.
  std::vector<fs::path> missing;
  // For /a/b/c with only /a present, this collects /a/b/c then /a/b; the reverse walk below makes
  // parents first.
  for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
    std::error_code ec;
    auto st = fs::status(p, ec);
    if (fs::exists(st)) {
      if (!fs::is_directory(st)) return fmt::format("{} exists and is not a folder", p.string());
      break;
    }
    missing.push_back(p);
    // The root is its own parent, so the walk would never end without this.
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // EEXIST is accepted because another process may create the folder after the check above.
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      return fmt::format("cannot create folder {}: {}", it->string(), std::strerror(errno));
    }
  }
  return {};
}

}  // namespace lq::sqlite
