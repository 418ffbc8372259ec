#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace lq::sqlite {

// The parts of the environment that decide where saved data lives; tests pass their own.
struct DataDirEnv {
  std::string xdgDataHome;  // $XDG_DATA_HOME, empty when unset
  std::string home;         // $HOME, or the password database's home when unset
};

DataDirEnv processDataDirEnv();

// $XDG_DATA_HOME/lumenquill when that is an absolute path (relative ones are ignored, as
// the XDG rules say), else ~/.local/share/lumenquill; nullopt when neither is known.
std::optional<std::filesystem::path> defaultDataDir(const DataDirEnv& env);

// The file name of the store inside the data folder.
inline constexpr const char* kStoreFileName = "prefs.db";

// Creates the folder and any missing parents with owner-only permissions (0700); folders
// that already exist are left as they are. Returns an error text, empty on success.
std::string makeOwnerOnlyDirs(const std::filesystem::path& dir);

}  // namespace lq::sqlite
