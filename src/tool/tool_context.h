#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "backends/sqlite/folder_owner.h"
#include "backends/sqlite/sqlite_prefs.h"
#include "platform/log.h"
#include "tool/tool.h"

namespace lq::tool {

// Diagnostic lines of the store go to standard error; information lines only with
// --verbose.
class StreamLog : public Log {
 public:
  StreamLog(std::ostream& err, bool verbose) : err_(err), verbose_(verbose) {}
  void info(std::string_view line) override;
  void error(std::string_view line) override;

 private:
  std::ostream& err_;
  bool verbose_;
};

// What a command works with: its output streams and the store, opened on first use.
class ToolContext {
 public:
  ToolContext(std::ostream& out, std::ostream& err, sqlite::StoreLocation where, bool verbose);

  std::ostream& out;
  std::ostream& err;
  Log& log() { return log_; }

  // The store, or nullptr after saying why it cannot be named.
  sqlite::SqlitePrefs* store();
  // The store for a command that changes it: the data folder is taken first, so the game
  // cannot start half-way through. nullptr after saying why, with `refused` the exit code
  // (Busy while the game runs there).
  sqlite::SqlitePrefs* storeToChange(ExitCode& refused);
  // Commits and syncs; says why and returns false when the writes did not reach the file.
  bool save();
  // Prints "lumenquill-tool: <message>" on standard error.
  void fail(std::string_view message);

 private:
  sqlite::StoreLocation where_;
  StreamLog log_;
  sqlite::FolderLock lock_;
  std::unique_ptr<sqlite::SqlitePrefs> store_;
};

}  // namespace lq::tool
