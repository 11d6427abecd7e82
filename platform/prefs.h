#pragma once
// The preference store: integer and string values under exact string keys.
//
// Reads come from memory. Writes are kept in memory and remembered as pending; commit() hands the
// pending changes to the backend in one batch (the SQLite backend writes them in one transaction).
// The engine commits at the end of every frame that wrote, and at save(), scene changes, pause and
// quit. A store without a backend (tests) keeps everything in memory only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

using PrefValue = std::variant<int, std::string>;

// One pending change: a value to store, or (value empty) a key to delete.
struct PrefChange {
  std::string key;
  std::optional<PrefValue> value;
};

// Where committed values live between runs.
class PrefBackend {
 public:
  virtual ~PrefBackend() = default;
  // Every stored key and value, read once when the store opens.
  virtual std::map<std::string, PrefValue> loadAll() = 0;
  // Writes the changes atomically, in order. `clearFirst` removes every key before applying them.
  virtual void commit(const std::vector<PrefChange>& changes, bool clearFirst) = 0;
};

class PrefStore {
 public:
  // An in-memory store (nothing persists).
  PrefStore();
  // A store over a backend; loads every committed value at once.
  explicit PrefStore(std::unique_ptr<PrefBackend> backend);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A key holds one kind of value; reading it as the other kind gives the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  void setInt(std::string_view key, int value);
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Commits what was written since the last commit. Cheap when nothing was written. A commit the
  // backend refuses (a full disk, say) keeps the writes pending for the next try, logs once, and
  // returns false: the game goes on, in memory, rather than stopping.
  bool save();
  bool lastSaveFailed() const { return saveFailing_; }
  bool hasPendingWrites() const { return !pending_.empty() || clearPending_; }

  // Every key and value, sorted by key (for the driver's `prefs` command and bug reports).
  std::map<std::string, PrefValue> snapshot() const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>> values_;
  std::unordered_map<std::string, std::optional<PrefValue>, Hash, std::equal_to<>> pending_;
  std::vector<std::string> pendingOrder_;
  bool clearPending_ = false;
  bool saveFailing_ = false;
  std::unique_ptr<PrefBackend> backend_;

  void remember(std::string_view key, std::optional<PrefValue> value);
};

// The store the running game uses. The engine installs one before the first scene; tests install
// an in-memory one. Game code reaches the store only through this.
PrefStore& prefs();
void installPrefs(PrefStore* store);

}  // namespace platform
