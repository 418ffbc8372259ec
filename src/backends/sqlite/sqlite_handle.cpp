/*
 * Turns SQLite's result codes and raw statements into SqlResult and owning Statement values,
 * through sqlError.
 */
#include "backends/sqlite/sqlite_handle.h"

#include <fmt/format.h>

namespace lq::sqlite {

SqlResult sqlError(sqlite3* db, int code) {
  if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return {code, {}};
  // The connection's message belongs to its latest call, so read it before making another.
  const char* msg = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return {code, fmt::format("{} (code {})", msg != nullptr ? msg : sqlite3_errstr(code), code)};
}

SqlResult exec(sqlite3* db, const char* sql) {
  return sqlError(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

SqlResult prepare(sqlite3* db, std::string_view sql, Statement& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  // A failed compile leaves raw null, which empties out.
  out.reset(raw);
  return sqlError(db, rc);
}

bool isDamage(int code) {
  // Extended codes keep the primary in the low byte: 779 gives 11, SQLITE_CORRUPT.
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

}  // namespace lq::sqlite
