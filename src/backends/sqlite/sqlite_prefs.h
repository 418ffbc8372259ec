#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "backends/sqlite/data_dir.h"
#include "backends/sqlite/sqlite_handle.h"
#include "platform/log.h"
#include "platform/memory_prefs.h"

namespace lq::sqlite {

// The desktop store: an SQLite file in WAL mode behind an in-memory map.
//
// Reads come from the map, which is authoritative for the whole run. Writes change the map
// at once and are committed to the file together, in one transaction, at endFrame(); a crash
// loses at most the current frame's writes and never leaves a half-written frame.
// persistNow() commits and syncs before it returns. deleteAll() runs SQL; no file is ever
// deleted.
//
// Values keep their kind in the file: 32-bit integers, 32-bit floats (stored as their bit
// pattern, so every float, -0.0 and NaN included, comes back bit for bit) and texts (stored
// as bytes: any UTF-8, embedded NULs included). A key holds one kind; reading it as another
// kind yields the reader's default, as if it were missing.
//
// Nothing here stops the game. A damaged, unreadable or foreign file is moved aside under a
// dated name, an error line says where, and the run starts from defaults. When the file
// cannot be written (disk full, read-only folder, no folder at all) the error is logged,
// the writes stay in memory and are tried again on the next frame that writes anything,
// a few frames later otherwise, and at every persistNow().
class SqlitePrefs : public Prefs {
 public:
  using Now = std::function<std::chrono::system_clock::time_point()>;

  // Opens the store at `file`, creating it (0600) and its folder (0700) when missing.
  // Never fails; see isAvailable().
  explicit SqlitePrefs(std::filesystem::path file, Log& log, Now now = {});
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  std::int32_t getInt(std::string_view key, std::int32_t def = 0) const override;
  float getFloat(std::string_view key, float def = 0.0f) const override;
  std::string getText(std::string_view key, std::string_view def = {}) const override;
  void setInt(std::string_view key, std::int32_t value) override;
  void setFloat(std::string_view key, float value) override;
  void setText(std::string_view key, std::string_view value) override;
  std::optional<PrefValue> find(std::string_view key) const override;
  std::vector<PrefEntry> entries() const override;
  void persistNow() override;
  void deleteAll() override;
  void endFrame() override;
  SaveHealth saveHealth() const override;

  const std::filesystem::path& file() const { return file_; }
  // The file is open for writing.
  bool isAvailable() const { return db_ != nullptr; }
  // Every write so far has reached the file.
  bool isSaved() const { return dirty_.empty() && !deletePending_; }
  // Why the last open or commit failed; empty after a success.
  const std::string& lastError() const { return lastError_; }
  // The keys written but not yet in the file, sorted; and whether a delete-all waits too.
  std::vector<std::string> unsavedKeys() const { return {dirty_.begin(), dirty_.end()}; }
  bool deleteAllUnsaved() const { return deletePending_; }
  // Where a damaged file found at open was moved; empty when none was.
  const std::filesystem::path& movedAsideTo() const { return movedAsideTo_; }

 private:
  enum class Sync { Normal, Full };
  bool tryOpen();
  bool openFile();
  bool commit(Sync sync);
  bool writePending();
  bool loadRows(sqlite3* db);
  void loadReadOnly();
  void failed(std::string error, bool outOfSpace = false);
  void recovered();
  void markDirty(std::string_view key);
  bool holds(std::string_view key, const PrefValue& value) const;

  std::filesystem::path file_;
  Log& log_;
  Now now_;
  MemoryPrefs memory_;
  DbHandle db_;
  Statement upsert_;
  Statement clearAll_;
  std::set<std::string, std::less<>> dirty_;
  bool deletePending_ = false;
  bool changedSinceTry_ = false;
  bool diskFull_ = false;
  bool loadedReadOnly_ = false;
  std::string lastError_;
  std::filesystem::path movedAsideTo_;
  // Frames to wait before the next try after a failure; doubles up to about a second.
  int retryDelay_ = 0;
  int retryCountdown_ = 0;
};

// Where the store lives: `dataDir` when given (the --data-dir option), else the XDG data
// folder of `env`.
struct StoreLocation {
  std::optional<std::filesystem::path> dataDir;
  DataDirEnv env;
};

// The store file for a location, or nullopt when no folder can be named (no HOME at all).
std::optional<std::filesystem::path> storeFile(const StoreLocation& where);

// Opens the store at its location. When no folder can be named the error is logged and the
// store runs from memory.
std::unique_ptr<Prefs> openPrefsStore(const StoreLocation& where, Log& log);

// One line for a player whose last changes did not reach the file: the folder, why, and
// what was not saved. Empty when everything is saved.
std::string unsavedReport(const SqlitePrefs& store);

}  // namespace lq::sqlite
