#pragma once
// The preference store on disk: one SQLite database in the save folder.
//
// Every commit is one transaction, so a crash or a kill loses at most the frame being written and
// never leaves half of one. A file that is not a readable store is never overwritten: it is moved
// aside under a new name, the player is told where it went, and a fresh store is started.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The store's file name inside the save folder.
inline constexpr std::string_view kStoreFileName = "prefs.sqlite3";

// A store that cannot be opened or written. `damaged()` tells a file whose content is unreadable
// (moved aside and replaced) from one that cannot be reached at the moment (left alone).
class StoreError : public std::runtime_error {
 public:
  StoreError(const std::string& what, bool damaged) : std::runtime_error(what), damaged_(damaged) {}
  bool damaged() const { return damaged_; }

 private:
  bool damaged_;
};

class SqliteBackend : public PrefBackend {
 public:
  // Opens the store at `file`, creating it when absent, and reads it through once (the reading is
  // what loadAll() hands back first). Throws StoreError.
  explicit SqliteBackend(const std::filesystem::path& file);
  ~SqliteBackend() override;
  SqliteBackend(const SqliteBackend&) = delete;
  SqliteBackend& operator=(const SqliteBackend&) = delete;

  std::map<std::string, PrefValue> loadAll() override;
  // One transaction; on any failure nothing of it is kept and StoreError is thrown.
  void commit(const std::vector<PrefChange>& changes, bool clearFirst) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  class Statement;
  std::map<std::string, PrefValue> readAll();
  void exec(const char* sql);
  [[noreturn]] void failSql(const std::string& doing, int code);
  void close();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statement> begin_, commit_, rollback_, upsert_, erase_, eraseAll_, select_;
  std::map<std::string, PrefValue> loaded_;
  bool loadedTaken_ = false;
};

struct OpenedStore {
  std::unique_ptr<PrefStore> store;
  // Empty when the store opened cleanly; otherwise what the player should be told (also logged).
  std::string message;
  // False when `store` lives in memory only: nothing played on it would be kept.
  bool onDisk = false;
};

// Opens the store file, creating its folder if needed. A damaged file is moved to
// "<name>.damaged-<n>" (with its -wal and -shm files) and a fresh store is started; a file that
// cannot be reached at all is left alone and the store handed back lives in memory (`onDisk`
// false). Never throws.
OpenedStore openStoreFile(const std::filesystem::path& file);

// Why `dir` cannot hold a saved game (a file stands there, it cannot be created, it cannot be
// written), or empty when it can; creates it when absent.
std::string saveFolderProblem(const std::filesystem::path& dir);

// Where saved games live: $XDG_DATA_HOME/brazzo-tundrel, else ~/.local/share/brazzo-tundrel.
std::filesystem::path defaultSaveDir();

}  // namespace platform
