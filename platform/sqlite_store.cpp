/*
 * Keeps preferences in one SQLite table and decides what happens to a file that cannot be used.
 * Opening checks the file and reads its rows before anything is written, and a failure travels as
 * a StoreError whose damaged flag settles the rest: a damaged file is renamed and replaced, an
 * unreachable one stays put while play goes on in memory. Later changes run through statements
 * prepared once, inside one transaction per commit. The functions at the end choose and test the
 * save folder.
 */
#include "platform/sqlite_store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/log.h"

namespace platform {

namespace {

// Both numbers are written to disk in the kind column and repeated in the CHECK of the table, so
// changing one would make existing rows unreadable.
constexpr int kKindInt = 0;
constexpr int kKindText = 1;

// Errors that say the file is there but cannot be reached right now (locks, permissions, a full
// disk, an I/O fault): such a file is left where it is. Every other failure to read it means its
// content is not a store of ours.
bool isUnreachable(int code) {
  // An extended code keeps its primary code in the low byte: SQLITE_IOERR_READ is 266, and 266 &
  // 0xff gives 10, which is SQLITE_IOERR.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT:
    case SQLITE_NOLFS:
    case SQLITE_PROTOCOL:
      return true;
    default:
      return false;
  }
}

}  // namespace

// A prepared statement, reset after every use so it can be run again.
class SqliteBackend::Statement {
 public:
  // The SQL text is kept as a pointer for error messages, so it must outlive the statement; the
  // callers here pass literals. A failed prepare leaves stmt_ null, so the throw leaks nothing
  // although the destructor does not run.
  Statement(SqliteBackend& owner, const char* sql) : owner_(owner), sql_(sql) {
    int rc = sqlite3_prepare_v3(owner.db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    if (rc != SQLITE_OK) owner.failSql(std::string("preparing \"") + sql + "\"", rc);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* get() { return stmt_; }
  // Parameters count from 1. SQLITE_TRANSIENT makes SQLite take its own copy, so the text may go
  // away right after the call.
  void bindText(int i, std::string_view s) {
    check(sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT));
  }
  void bindInt(int i, int v) { check(sqlite3_bind_int(stmt_, i, v)); }
  void bindNull(int i) { check(sqlite3_bind_null(stmt_, i)); }
  // One step; true while rows come.
  bool step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Reset before throwing, so that a statement that failed, such as a BEGIN that met a lock, can
    // be run again by a later commit.
    reset();
    owner_.failSql(std::string("running \"") + sql_ + "\"", rc);
  }
  void run() {
    while (step()) {
    }
    reset();
  }
  // Resetting alone would keep the bound values, so they are cleared too. The code returned by
  // sqlite3_reset repeats the error of the last step, which step() has already reported.
  void reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  void check(int rc) {
    if (rc != SQLITE_OK) owner_.failSql(std::string("binding \"") + sql_ + "\"", rc);
  }
  SqliteBackend& owner_;
  const char* sql_;
  sqlite3_stmt* stmt_ = nullptr;
};

// The order matters: check, read, and only then switch the journal mode and create the table.
// Statements are prepared once the table they name exists.
SqliteBackend::SqliteBackend(const std::filesystem::path& file) : file_(file) {
  // With NOMUTEX the connection does no locking of its own, so two threads must not use it at the
  // same time.
  int rc =
      sqlite3_open_v2(file.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  try {
    if (rc != SQLITE_OK) failSql("opening", rc);
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 2000 ms for another connection's lock; after that SQLITE_BUSY comes back, which
    // counts as unreachable and not as damage.
    sqlite3_busy_timeout(db_, 2000);

    // Check before anything writes: a damaged file must be moved aside as it was found.
    {
      // A sound database answers with the single row "ok", a broken one with a row per problem. A
      // file that is no database at all fails in the statement itself and leaves through failSql.
      Statement check(*this, "PRAGMA quick_check");
      std::string verdict;
      while (check.step()) {
        const unsigned char* t = sqlite3_column_text(check.get(), 0);
        if (!verdict.empty()) verdict += "; ";
        verdict += t ? reinterpret_cast<const char*>(t) : "";
        // Any text this long has already failed the check, so the remaining rows are not needed.
        if (verdict.size() > 300) break;
      }
      check.reset();
      if (verdict != "ok")
        throw StoreError("the database check failed: " + verdict.substr(0, 300), true);
    }
    bool hadTable = false;
    {
      // Tells a store from a new, empty database. The reset ends the read, because the journal
      // mode cannot be changed while a transaction is open.
      Statement find(*this, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
      hadTable = find.step();
      find.reset();
    }
    if (hadTable) {
      // Preparing this against a missing table would fail, so a new file gets its select_ further
      // down, after CREATE TABLE. A prefs table lacking one of these columns fails here and counts
      // as damaged.
      select_ =
          std::make_unique<Statement>(*this, "SELECT key, kind, int_value, text_value FROM prefs");
      loaded_ = readAll();
    }

    // Committed frames survive a crash of the game; only a power cut may roll back the last ones,
    // and even then the store stays whole.
    {
      Statement mode(*this, "PRAGMA journal_mode = WAL");
      mode.run();
    }
    exec("PRAGMA synchronous = NORMAL");
    // Both value columns may be NULL because a row fills just the one its kind names; readAll()
    // checks that the right one is filled.
    exec(
        "CREATE TABLE IF NOT EXISTS prefs ("
        " key TEXT PRIMARY KEY NOT NULL,"
        " kind INTEGER NOT NULL CHECK (kind IN (0, 1)),"
        " int_value INTEGER,"
        " text_value TEXT"
        ") STRICT, WITHOUT ROWID");
    if (!select_)
      select_ =
          std::make_unique<Statement>(*this, "SELECT key, kind, int_value, text_value FROM prefs");
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows up before any
    // row has been changed.
    begin_ = std::make_unique<Statement>(*this, "BEGIN IMMEDIATE");
    commit_ = std::make_unique<Statement>(*this, "COMMIT");
    rollback_ = std::make_unique<Statement>(*this, "ROLLBACK");
    // Replaces the whole row, so a key that turns from number to text keeps no old int_value.
    upsert_ = std::make_unique<Statement>(
        *this,
        "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) VALUES (?, ?, ?, ?)");
    erase_ = std::make_unique<Statement>(*this, "DELETE FROM prefs WHERE key = ?");
    eraseAll_ = std::make_unique<Statement>(*this, "DELETE FROM prefs");
  } catch (const StoreError& e) {
    // Leave a damaged file exactly as it was: no checkpoint into it on the way out.
    if (e.damaged() && db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The destructor does not run for a constructor that throws, so the handle has to be closed
    // here. This comes after the setting above, which needs an open connection.
    close();
    throw;
  }
}

SqliteBackend::~SqliteBackend() {
  close();
}

// Statements are finalized before the connection, since sqlite3_close_v2 would otherwise put off
// the real close until the last one is gone. It also copes with a half-built object and with a
// second call.
void SqliteBackend::close() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  upsert_.reset();
  erase_.reset();
  eraseAll_.reset();
  select_.reset();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteBackend::exec(const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  // The copy of the message can go at once, because failSql() asks the connection for the text.
  sqlite3_free(err);
  if (rc != SQLITE_OK) failSql(std::string("running \"") + sql + "\"", rc);
}

// Does not return. The code alone decides the damaged flag: SQLITE_BUSY gives false,
// SQLITE_CORRUPT gives true. Without a handle the text comes from the code.
void SqliteBackend::failSql(const std::string& doing, int code) {
  std::string msg = "store " + file_.string() + ": " + doing + " failed: ";
  msg += db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  throw StoreError(msg, !isUnreachable(code));
}

// One bad row fails the whole reading with a damaged error, so no partial map is handed out.
std::map<std::string, PrefValue> SqliteBackend::readAll() {
  std::map<std::string, PrefValue> out;
  Statement& s = *select_;
  while (s.step()) {
    sqlite3_stmt* st = s.get();
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // The byte count is asked for after the text, so that it measures the UTF-8 form; using it
    // keeps zero bytes inside a key.
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    int kind = sqlite3_column_int(st, 1);
    if (kind == kKindInt && sqlite3_column_type(st, 2) == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(st, 2);
      // SQLite integers have 64 bits: 3000000000 would fit the column but not an int, whose
      // maximum is 2147483647.
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        s.reset();
        throw StoreError("the value of \"" + key + "\" is not a 32-bit integer", true);
      }
      out.emplace(std::move(key), static_cast<int>(v));
    } else if (kind == kKindText && sqlite3_column_type(st, 3) == SQLITE_TEXT) {
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
      out.emplace(std::move(key), std::string(t ? t : "", size_t(sqlite3_column_bytes(st, 3))));
    } else {
      s.reset();
      throw StoreError("the row of \"" + key + "\" holds no value of its kind", true);
    }
  }
  s.reset();
  return out;
}

// The first call hands over the rows read at opening, so it belongs before the first commit; later
// calls query the table. A flag records this because an empty map is also a valid reading.
std::map<std::string, PrefValue> SqliteBackend::loadAll() {
  if (!loadedTaken_) {
    loadedTaken_ = true;
    return std::move(loaded_);
  }
  return readAll();
}

// Changes apply in order, so the last one for a repeated key wins. A change without a value
// deletes its key, and deleting an absent key is no error.
void SqliteBackend::commit(const std::vector<PrefChange>& changes, bool clearFirst) {
  if (!db_) throw StoreError("store " + file_.string() + " is closed", false);
  // Stands outside the try block: when BEGIN fails there is no transaction to roll back.
  begin_->run();
  try {
    if (clearFirst) eraseAll_->run();
    for (const auto& c : changes) {
      if (!c.value) {
        erase_->bindText(1, c.key);
        erase_->run();
      } else if (auto* i = std::get_if<int>(&*c.value)) {
        upsert_->bindText(1, c.key);
        upsert_->bindInt(2, kKindInt);
        upsert_->bindInt(3, *i);
        upsert_->bindNull(4);
        upsert_->run();
      } else {
        upsert_->bindText(1, c.key);
        upsert_->bindInt(2, kKindText);
        upsert_->bindNull(3);
        upsert_->bindText(4, std::get<std::string>(*c.value));
        upsert_->run();
      }
    }
    commit_->run();
  } catch (...) {
    // Nothing of a failed commit is kept; a failed COMMIT may already have rolled back itself.
    if (!sqlite3_get_autocommit(db_)) {
      // An error from the rollback is dropped so that the caller gets the one that made the commit
      // fail.
      try {
        rollback_->run();
      } catch (const StoreError&) {
      }
    }
    throw;
  }
}

namespace {

// Does not follow links, so a link that points nowhere still counts as occupying its name.
bool isThere(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found &&
         !ec;
}

// Appends to the full name and replaces no extension: "prefs.sqlite3" becomes "prefs.sqlite3-wal",
// as SQLite names its companions.
std::filesystem::path withSuffix(const std::filesystem::path& p, const std::string& suffix) {
  return std::filesystem::path(p.string() + suffix);
}

// Moves the file and its -wal/-shm companions to the next free "<name>.damaged-<n>". Empty path
// and `error` set when it could not; then nothing was moved.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error) {
  std::filesystem::path target;
  // All three names must be free, because a rename would silently replace a file already there. A
  // leftover ".damaged-1-wal" alone is enough to move on to 2.
  for (int n = 1; n < 100000; ++n) {
    auto candidate = withSuffix(file, ".damaged-" + std::to_string(n));
    if (!isThere(candidate) && !isThere(withSuffix(candidate, "-wal")) &&
        !isThere(withSuffix(candidate, "-shm"))) {
      target = candidate;
      break;
    }
  }
  if (target.empty()) {
    error = "no free name to move it to";
    return {};
  }
  // The companions go first: a journal left behind would be replayed into the fresh store.
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> done;
  for (const char* suffix : {"-wal", "-shm", ""}) {
    auto from = withSuffix(file, suffix);
    // Only the companions may be missing; for the main file a failed rename is reported as an
    // error.
    if (*suffix && !isThere(from)) continue;
    auto to = withSuffix(target, suffix);
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) {
      error = "moving " + from.string() + " failed: " + ec.message();
      // Puts back what was already renamed, last first, and reports the error of the rename that
      // failed.
      for (auto it = done.rbegin(); it != done.rend(); ++it) {
        std::error_code back;
        std::filesystem::rename(it->second, it->first, back);
      }
      return {};
    }
    done.emplace_back(from, to);
  }
  return target;
}

// A PrefStore built without a backend keeps its values in memory only. The message is logged
// before it is moved into the result.
OpenedStore inMemory(std::string message, const std::string& reason) {
  log(message);
  if (!reason.empty()) log("  reason: " + reason);
  return {std::make_unique<PrefStore>(), std::move(message), false};
}

}  // namespace

OpenedStore openStoreFile(const std::filesystem::path& file) {
  const std::string name = file.string();
  if (file.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
      return inMemory("The save folder " + file.parent_path().string() +
                          " could not be created; the game cannot be saved there.",
                      ec.message());
  }
  try {
    return {std::make_unique<PrefStore>(std::make_unique<SqliteBackend>(file)), {}, true};
  } catch (const StoreError& e) {
    if (!e.damaged())
      return inMemory("The saved game at " + name +
                          " could not be opened; it was left as it is and the game cannot be "
                          "saved there.",
                      e.what());
    std::string moveError;
    // The failed backend closed its connection before throwing, so no handle of ours is open on
    // the file during the rename.
    auto moved = moveAside(file, moveError);
    if (moved.empty())
      return inMemory("The saved game at " + name +
                          " could not be read and could not be moved aside; it was left as it "
                          "is and the game cannot be saved there.",
                      std::string(e.what()) + "; " + moveError);
    std::string message = "The saved game at " + name + " could not be read; it was moved to " +
                          moved.string() + " and a fresh game was started.";
    try {
      // The message is copied and logged only after the second opening succeeds, since until then
      // it is not true that a fresh game was started.
      OpenedStore out{std::make_unique<PrefStore>(std::make_unique<SqliteBackend>(file)), message,
                      true};
      log(message);
      log(std::string("  reason: ") + e.what());
      return out;
    } catch (const StoreError& again) {
      return inMemory("The saved game at " + name + " could not be read; it was moved to " +
                          moved.string() +
                          ", but a fresh one could not be started, so the game cannot be saved "
                          "there.",
                      std::string(e.what()) + "; " + again.what());
    }
  }
}

std::string saveFolderProblem(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
    return "the save folder " + dir.string() + " is a file, not a folder";
  fs::create_directories(dir, ec);
  if (ec) return "the save folder " + dir.string() + " cannot be created: " + ec.message();
  // Covers a folder that already existed with too few rights; the execute right is needed to reach
  // files inside it.
  if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0)
    return "the save folder " + dir.string() + " cannot be written: " + std::strerror(errno);
  return {};
}

std::filesystem::path defaultSaveDir() {
  // An absolute value wins; with "data" or an empty string the search goes on to HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are to be ignored, as the base-directory rules say.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "brazzo-tundrel";
  const char* home = std::getenv("HOME");
  std::string homeDir = home && *home ? home : "";
  if (homeDir.empty()) {
    // Without a usable HOME the password database is asked. The entry's strings live in buf, so
    // the path is copied out before the block ends.
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
      homeDir = found->pw_dir;
  }
  // The last resort is relative and so depends on the working directory.
  if (homeDir.empty()) return std::filesystem::path(".local/share/brazzo-tundrel");
  return std::filesystem::path(homeDir) / ".local" / "share" / "brazzo-tundrel";
}

}  // namespace platform
