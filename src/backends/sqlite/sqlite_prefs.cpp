#include "backends/sqlite/sqlite_prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <fmt/format.h>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "backends/sqlite/move_aside.h"

namespace lq::sqlite {

namespace fs = std::filesystem;

namespace {

// Marks our files, so a database of some other program is never taken for a store.
constexpr std::int32_t kApplicationId = 0x4C515046;  // "LQPF"
constexpr std::int32_t kSchemaVersion = 1;

// The kind column; fixed numbers, independent of any enum's order.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;

constexpr const char* kCreateSchema =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value ANY NOT NULL,"
    " CHECK ((kind IN (0, 1) AND typeof(value) = 'integer') OR"
    "        (kind = 2 AND typeof(value) = 'blob'))"
    ") STRICT, WITHOUT ROWID;";

enum class Outcome { Open, Damaged, Unavailable };

struct OpenResult {
  Outcome outcome;
  std::string reason;
};

// The store is a few pages, read once and then written a frame's changes at a time:
// SQLite's up-front page-cache block and each connection's lookaside buffers (some 200 KiB,
// every slot touched as they are set up) buy it nothing. They must be set before SQLite
// starts; a program that started it already keeps its own settings.
void configureSqliteOnce() {
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
    return true;
  }();
  (void)configured;
}

OpenResult fromSql(const SqlResult& r, std::string_view what) {
  return {isDamage(r.code) ? Outcome::Damaged : Outcome::Unavailable,
          fmt::format("{}: {}", what, r.message)};
}

// Runs a one-row, one-column query; nullopt with `err` set on failure.
std::optional<sqlite3_int64> queryInt(sqlite3* db, const char* sql, SqlResult& err) {
  Statement st;
  err = prepare(db, sql, st);
  if (!err.ok()) return std::nullopt;
  int rc = sqlite3_step(st.get());
  if (rc != SQLITE_ROW) {
    err = sqlError(db, rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
    return std::nullopt;
  }
  return sqlite3_column_int64(st.get(), 0);
}

OpenResult checkIntegrity(sqlite3* db) {
  Statement st;
  SqlResult r = prepare(db, "PRAGMA quick_check", st);
  if (!r.ok()) return fromSql(r, "integrity check");
  std::string problems;
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    std::string line = text != nullptr ? text : "";
    if (line == "ok") continue;
    if (!problems.empty()) problems += "; ";
    problems += line;
  }
  if (rc != SQLITE_DONE) return fromSql(sqlError(db, rc), "integrity check");
  if (!problems.empty()) return {Outcome::Damaged, "integrity check failed: " + problems};
  return {Outcome::Open, {}};
}

// Looks at what the file holds and prepares a fresh one.
OpenResult inspectAndPrepare(sqlite3* db) {
  SqlResult err;
  auto appId = queryInt(db, "PRAGMA application_id", err);
  if (!appId) return fromSql(err, "reading the file header");
  auto tables = queryInt(db, "SELECT count(*) FROM sqlite_schema", err);
  if (!tables) return fromSql(err, "reading the schema");
  auto version = queryInt(db, "PRAGMA user_version", err);
  if (!version) return fromSql(err, "reading the schema version");

  if (*appId != kApplicationId) {
    if (*appId != 0 || *tables != 0) {
      return {Outcome::Damaged, "the file is a database of another program"};
    }
    // An empty database (or an empty file): make it ours.
    SqlResult r = exec(db, "PRAGMA journal_mode=WAL");
    if (!r.ok()) return fromSql(r, "switching to WAL");
    r = exec(db, "BEGIN IMMEDIATE");
    if (!r.ok()) return fromSql(r, "creating the store");
    r = exec(db, kCreateSchema);
    if (r.ok()) r = exec(db, fmt::format("PRAGMA application_id={}", kApplicationId).c_str());
    if (r.ok()) r = exec(db, fmt::format("PRAGMA user_version={}", kSchemaVersion).c_str());
    if (r.ok()) r = exec(db, "COMMIT");
    if (!r.ok()) {
      exec(db, "ROLLBACK");
      return fromSql(r, "creating the store");
    }
    return {Outcome::Open, {}};
  }
  if (*version != kSchemaVersion) {
    return {Outcome::Damaged, fmt::format("the store has layout version {}, this game reads {}",
                                          *version, kSchemaVersion)};
  }
  OpenResult integrity = checkIntegrity(db);
  if (integrity.outcome != Outcome::Open) return integrity;
  SqlResult r = exec(db, "PRAGMA journal_mode=WAL");
  if (!r.ok()) return fromSql(r, "switching to WAL");
  return {Outcome::Open, {}};
}

std::string describe(const fs::path& p) {
  return p.string();
}

// Less room than a commit of a frame's writes needs (its journal pages included).
bool folderIsFull(const fs::path& dir) {
  struct statvfs info {};
  if (::statvfs(dir.c_str(), &info) != 0) return false;
  constexpr unsigned long long kRoomForACommit = 64 * 1024;
  return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize < kRoomForACommit;
}

// Empty (new) files and files that begin like an SQLite database pass.
bool hasDatabaseHeader(const fs::path& p) {
  static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL
  std::ifstream in(p, std::ios::binary);
  char head[sizeof kMagic] = {};
  in.read(head, sizeof head);
  if (in.gcount() == 0) return true;
  return in.gcount() == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0;
}

// A file: URI for a path, escaping what URIs reserve.
std::string fileUri(const fs::path& p, std::string_view query) {
  std::string out = "file:";
  for (unsigned char c : p.string()) {
    if (std::isalnum(c) != 0 || std::strchr("/-._~", c) != nullptr) {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  out += '?';
  out += query;
  return out;
}

}  // namespace

SqlitePrefs::SqlitePrefs(fs::path file, Log& log, Now now)
    : file_(std::move(file)), log_(log), now_(std::move(now)) {
  if (!now_) now_ = [] { return std::chrono::system_clock::now(); };
  tryOpen();
}

SqlitePrefs::~SqlitePrefs() {
  if (!isSaved()) commit(Sync::Normal);
}

bool SqlitePrefs::tryOpen() {
  if (db_) return true;
  if (openFile()) {
    recovered();
    return true;
  }
  return false;
}

bool SqlitePrefs::openFile() {
  configureSqliteOnce();
  if (std::string err = makeOwnerOnlyDirs(file_.parent_path()); !err.empty()) {
    failed(fmt::format("prefs: {}; progress is kept in memory only until it can be saved", err));
    return false;
  }

  auto attempt = [&]() -> OpenResult {
    std::error_code ec;
    auto st = fs::status(file_, ec);
    if (fs::exists(st) && !fs::is_regular_file(st)) {
      return {Outcome::Damaged, fs::is_directory(st) ? "a folder stands where the file should be"
                                                     : "it is not a regular file"};
    }
    if (fs::exists(st) && !hasDatabaseHeader(file_)) {
      // Judged before SQLite opens it: SQLite would otherwise reset a companion journal it
      // cannot read, and everything of a damaged store is kept as it was found.
      return {Outcome::Damaged, "the file is not a database"};
    }
    // Create the file ourselves so it is owner-only from its first byte; SQLite gives its
    // journal files the same permissions.
    int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      // A file this user may not read or write would stop every save of every later run;
      // set aside, it is kept and the game can save again. Other failures (a read-only
      // folder or disk) pass, and are tried again.
      int err = errno;
      if ((err == EACCES || err == EPERM) && fs::exists(st)) {
        return {Outcome::Damaged, fmt::format("it cannot be opened: {}", std::strerror(err))};
      }
      return {Outcome::Unavailable,
              fmt::format("cannot open {}: {}", describe(file_), std::strerror(err))};
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0) ::fchmod(fd, 0600);
    ::close(fd);

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) return fromSql(sqlError(raw, rc), "opening the store");
    sqlite3_busy_timeout(db_.get(), 250);
    OpenResult r = inspectAndPrepare(db_.get());
    if (r.outcome != Outcome::Open) return r;
    SqlResult s = exec(db_.get(), "PRAGMA synchronous=NORMAL");
    if (s.ok()) {
      s = prepare(db_.get(), "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)",
                  upsert_);
    }
    if (s.ok()) s = prepare(db_.get(), "DELETE FROM prefs", clearAll_);
    if (!s.ok()) return fromSql(s, "preparing the store");
    return r;
  };

  OpenResult r = attempt();
  if (r.outcome == Outcome::Damaged) {
    upsert_.reset();
    clearAll_.reset();
    db_.reset();
    MoveAsideResult moved = moveAside(file_, now_());
    if (moved.movedTo.empty() || !moved.error.empty()) {
      failed(
          fmt::format("prefs: the store {} is damaged ({}) and could not be moved aside ({}); "
                      "progress is kept in memory only",
                      describe(file_), r.reason, moved.error));
      return false;
    }
    movedAsideTo_ = moved.movedTo;
    log_.error(
        fmt::format("prefs: the store {} was damaged ({}); moved it aside to {}; "
                    "starting from defaults",
                    describe(file_), r.reason, describe(moved.movedTo)));
    r = attempt();
  }
  if (r.outcome != Outcome::Open) {
    upsert_.reset();
    clearAll_.reset();
    db_.reset();
    failed(
        fmt::format("prefs: cannot use the store {} ({}); progress is kept in memory only "
                    "until it can be saved",
                    describe(file_), r.reason));
    loadReadOnly();
    return false;
  }
  loadRows(db_.get());
  return true;
}

void SqlitePrefs::loadReadOnly() {
  // The file may be readable where it cannot be written (a read-only folder, say): then the
  // player still plays on with their progress while saving waits.
  if (loadedReadOnly_ || deletePending_) return;
  configureSqliteOnce();
  std::error_code ec;
  if (!fs::is_regular_file(file_, ec) || fs::file_size(file_, ec) == 0) return;
  for (const char* query : {"mode=ro", "immutable=1"}) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(fileUri(file_, query).c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) continue;
    SqlResult err;
    auto appId = queryInt(db.get(), "PRAGMA application_id", err);
    if (!appId) continue;
    if (*appId != kApplicationId || checkIntegrity(db.get()).outcome != Outcome::Open) return;
    if (loadRows(db.get())) {
      loadedReadOnly_ = true;
      log_.info(fmt::format("prefs: read {} without being able to write it", describe(file_)));
      return;
    }
  }
}

bool SqlitePrefs::loadRows(sqlite3* db) {
  // Memory is authoritative: a store that opens late (after a failure) only fills in keys
  // this run has not written, and nothing once everything was deleted.
  if (deletePending_) return true;
  Statement st;
  SqlResult r = prepare(db, "SELECT key, kind, value FROM prefs", st);
  if (!r.ok()) {
    log_.error(fmt::format("prefs: cannot read {}: {}", describe(file_), r.message));
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    std::string key(keyText != nullptr ? keyText : "",
                    static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 0)));
    if (dirty_.contains(key)) continue;
    int kind = sqlite3_column_int(st.get(), 1);
    int type = sqlite3_column_type(st.get(), 2);
    sqlite3_int64 n = sqlite3_column_int64(st.get(), 2);
    if (kind == kKindInt && type == SQLITE_INTEGER && n >= INT32_MIN && n <= INT32_MAX) {
      memory_.setInt(key, static_cast<std::int32_t>(n));
    } else if (kind == kKindFloat && type == SQLITE_INTEGER && n >= 0 && n <= UINT32_MAX) {
      memory_.setFloat(key, std::bit_cast<float>(static_cast<std::uint32_t>(n)));
    } else if (kind == kKindText && (type == SQLITE_BLOB || type == SQLITE_TEXT)) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st.get(), 2));
      auto size = static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 2));
      memory_.setText(key, std::string_view(bytes != nullptr ? bytes : "", size));
    } else {
      // Left in the file untouched; the game reads the key's default until it writes it.
      log_.error(fmt::format("prefs: key \"{}\" holds a value of no known kind; ignored", key));
    }
  }
  if (rc != SQLITE_DONE) {
    log_.error(fmt::format("prefs: reading {} stopped early: {}", describe(file_),
                           sqlError(db, rc).message));
    return false;
  }
  return true;
}

void SqlitePrefs::failed(std::string error, bool outOfSpace) {
  // One line per distinct problem: a full disk must not flood the log every frame.
  if (error != lastError_) log_.error(error);
  lastError_ = std::move(error);
  // SQLite does not always say "full" (a journal that cannot grow is an I/O error): the
  // folder's free space decides too.
  diskFull_ = outOfSpace || folderIsFull(file_.parent_path());
  retryDelay_ = std::min(std::max(retryDelay_ * 2, 1), 64);
  retryCountdown_ = retryDelay_;
}

void SqlitePrefs::recovered() {
  if (!lastError_.empty()) log_.info(fmt::format("prefs: saving to {} again", describe(file_)));
  lastError_.clear();
  diskFull_ = false;
  retryDelay_ = 0;
  retryCountdown_ = 0;
}

void SqlitePrefs::markDirty(std::string_view key) {
  if (!dirty_.contains(key)) dirty_.emplace(key);
  changedSinceTry_ = true;
}

std::int32_t SqlitePrefs::getInt(std::string_view key, std::int32_t def) const {
  return memory_.getInt(key, def);
}
float SqlitePrefs::getFloat(std::string_view key, float def) const {
  return memory_.getFloat(key, def);
}
std::string SqlitePrefs::getText(std::string_view key, std::string_view def) const {
  return memory_.getText(key, def);
}
// A value written back as it is stored changes nothing, so it costs no commit (the game
// writes back what it read, and every screen's end does so once more). Floats compare by
// their bits: -0 over 0 is a change.
bool SqlitePrefs::holds(std::string_view key, const PrefValue& value) const {
  const std::optional<PrefValue> now = memory_.find(key);
  if (!now || now->index() != value.index()) return false;
  if (const float* f = std::get_if<float>(&value)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(*now));
  }
  return *now == value;
}
void SqlitePrefs::setInt(std::string_view key, std::int32_t value) {
  if (holds(key, value)) return;
  memory_.setInt(key, value);
  markDirty(key);
}
void SqlitePrefs::setFloat(std::string_view key, float value) {
  if (holds(key, value)) return;
  memory_.setFloat(key, value);
  markDirty(key);
}
void SqlitePrefs::setText(std::string_view key, std::string_view value) {
  if (holds(key, std::string(value))) return;
  memory_.setText(key, value);
  markDirty(key);
}
std::optional<PrefValue> SqlitePrefs::find(std::string_view key) const {
  return memory_.find(key);
}
std::vector<PrefEntry> SqlitePrefs::entries() const {
  return memory_.entries();
}

void SqlitePrefs::deleteAll() {
  memory_.deleteAll();
  dirty_.clear();
  deletePending_ = true;
  changedSinceTry_ = true;
}

void SqlitePrefs::endFrame() {
  if (isSaved()) return;
  // A frame that changed something tries at once, so a solve is saved the moment there is
  // room again; a quiet frame waits a while between tries.
  if (!changedSinceTry_ && retryCountdown_ > 0) {
    --retryCountdown_;
    return;
  }
  commit(Sync::Normal);
}

SaveHealth SqlitePrefs::saveHealth() const {
  if (lastError_.empty()) return SaveHealth::Saving;
  return diskFull_ ? SaveHealth::DiskFull : SaveHealth::CannotSave;
}

void SqlitePrefs::persistNow() {
  commit(Sync::Full);
}

bool SqlitePrefs::commit(Sync sync) {
  changedSinceTry_ = false;
  if (!tryOpen()) return false;
  sqlite3* db = db_.get();
  if (isSaved()) {
    // Earlier commits may still sit unsynced in the journal; a checkpoint syncs it.
    if (sync == Sync::Full) exec(db, "PRAGMA wal_checkpoint(PASSIVE)");
    return true;
  }
  if (sync == Sync::Full) exec(db, "PRAGMA synchronous=FULL");
  bool ok = writePending();
  if (sync == Sync::Full) exec(db, "PRAGMA synchronous=NORMAL");
  return ok;
}

bool SqlitePrefs::writePending() {
  sqlite3* db = db_.get();
  auto fail = [&](const SqlResult& r) {
    if (sqlite3_get_autocommit(db) == 0) exec(db, "ROLLBACK");
    const int os = sqlite3_system_errno(db);
    failed(fmt::format("prefs: cannot save to {}: {}; kept in memory, will try again",
                       describe(file_), r.message),
           r.code == SQLITE_FULL || os == ENOSPC || os == EDQUOT);
    return false;
  };
  SqlResult r = exec(db, "BEGIN IMMEDIATE");
  if (!r.ok()) return fail(r);
  if (deletePending_) {
    int rc = sqlite3_step(clearAll_.get());
    sqlite3_reset(clearAll_.get());
    if (rc != SQLITE_DONE) return fail(sqlError(db, rc));
  }
  sqlite3_stmt* up = upsert_.get();
  for (const auto& key : dirty_) {
    auto value = memory_.find(key);
    if (!value) continue;
    sqlite3_bind_text(up, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&*value)) {
      sqlite3_bind_int(up, 2, kKindInt);
      sqlite3_bind_int64(up, 3, *i);
    } else if (const auto* f = std::get_if<float>(&*value)) {
      sqlite3_bind_int(up, 2, kKindFloat);
      sqlite3_bind_int64(up, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
      const auto& text = std::get<std::string>(*value);
      sqlite3_bind_int(up, 2, kKindText);
      sqlite3_bind_blob64(up, 3, text.data(), text.size(), SQLITE_TRANSIENT);
    }
    int rc = sqlite3_step(up);
    sqlite3_reset(up);
    sqlite3_clear_bindings(up);
    if (rc != SQLITE_DONE) return fail(sqlError(db, rc));
  }
  r = exec(db, "COMMIT");
  if (!r.ok()) return fail(r);
  dirty_.clear();
  deletePending_ = false;
  recovered();
  return true;
}

std::optional<fs::path> storeFile(const StoreLocation& where) {
  if (where.dataDir) return *where.dataDir / kStoreFileName;
  auto dir = defaultDataDir(where.env);
  if (!dir) return std::nullopt;
  return *dir / kStoreFileName;
}

std::unique_ptr<Prefs> openPrefsStore(const StoreLocation& where, Log& log) {
  auto file = storeFile(where);
  if (!file) {
    log.error(
        "prefs: no data folder is known (neither XDG_DATA_HOME nor HOME is set); "
        "progress is kept in memory only");
    return std::make_unique<MemoryPrefs>();
  }
  return std::make_unique<SqlitePrefs>(*file, log);
}

std::string unsavedReport(const SqlitePrefs& store) {
  if (store.isSaved()) return {};
  const std::vector<std::string> keys = store.unsavedKeys();
  std::string what;
  if (store.deleteAllUnsaved()) what = "the deletion of all progress";
  // Every key, so the player's progress (a level's completion, the coins) is never among
  // the ones left unnamed.
  for (const std::string& key : keys) {
    what += fmt::format("{}\"{}\"", what.empty() ? "" : ", ", key);
  }
  const char* why = store.saveHealth() == SaveHealth::DiskFull ? "the disk is full"
                                                               : "the folder cannot be written";
  return fmt::format("progress could not be saved to the data folder {} ({}); not saved: {}",
                     store.file().parent_path().string(), why, what);
}

}  // namespace lq::sqlite
