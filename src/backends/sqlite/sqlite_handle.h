#pragma once
#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

// Small owning wrappers over SQLite's C handles, for this back end only.
namespace lq::sqlite {

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// The outcome of one SQLite call: its result code and, on failure, a readable reason.
struct SqlResult {
  int code = SQLITE_OK;
  std::string message;
  bool ok() const { return code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW; }
};

SqlResult sqlError(sqlite3* db, int code);
// Runs constant SQL text (no values in it; values are always bound).
SqlResult exec(sqlite3* db, const char* sql);
SqlResult prepare(sqlite3* db, std::string_view sql, Statement& out);

// True for results that mean the file itself is not a usable store (rather than that it
// cannot be reached right now).
bool isDamage(int code);

}  // namespace lq::sqlite
