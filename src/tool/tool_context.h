#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "backends/sqlite/sqlite_prefs.h"
#include "platform/log.h"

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
  // Commits and syncs; says why and returns false when the writes did not reach the file.
  bool save();
  // Prints "lumenquill-tool: <message>" on standard error.
  void fail(std::string_view message);

 private:
  sqlite::StoreLocation where_;
  StreamLog log_;
  std::unique_ptr<sqlite::SqlitePrefs> store_;
};

}  // namespace lq::tool
