/*
 * Answers reads from memory and queues changes for a backend. The values are loaded once at
 * construction; each real change updates them at once and is queued until save() commits the whole
 * queue. Without a backend the store lives in memory only.
 */
#include "platform/prefs.h"

#include <cassert>
#include <stdexcept>

#include "platform/log.h"

namespace platform {

namespace {
PrefStore* gStore = nullptr;
}

PrefStore& prefs() {
  if (!gStore) throw std::logic_error("no preference store installed");
  return *gStore;
}

void installPrefs(PrefStore* store) {
  gStore = store;
}

PrefStore::PrefStore() = default;

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend) : backend_(std::move(backend)) {
  if (backend_) {
    for (auto& [k, v] : backend_->loadAll()) values_.emplace(k, std::move(v));
  }
}

PrefStore::~PrefStore() {
  // Another store may have been installed since, and must stay so.
  if (gStore == this) gStore = nullptr;
}

int PrefStore::getInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // A value of the other type counts as missing for reading, though hasKey still finds it; setInt
  // replaces it.
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;
}

void PrefStore::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (auto* v = std::get_if<int>(&it->second); v && *v == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  remember(key, PrefValue{value});
}

std::string PrefStore::getString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(defaultValue);
}

void PrefStore::setString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (auto* v = std::get_if<std::string>(&it->second); v && *v == value) return;
    it->second = std::string(value);
  } else {
    values_.emplace(std::string(key), std::string(value));
  }
  remember(key, PrefValue{std::string(value)});
}

bool PrefStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PrefStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  remember(key, std::nullopt);
}

void PrefStore::deleteAll() {
  values_.clear();
  // Changes queued before the clear no longer matter; later ones queue afresh and reach commit
  // along with the flag.
  pending_.clear();
  pendingOrder_.clear();
  clearPending_ = true;
}

// Keeps one entry per key, at the place of its first change: setting a, b, then a again commits
// the new a, then b. An empty optional marks a deletion.
void PrefStore::remember(std::string_view key, std::optional<PrefValue> value) {
  auto it = pending_.find(key);
  if (it == pending_.end()) {
    pending_.emplace(std::string(key), std::move(value));
    pendingOrder_.emplace_back(key);
  } else {
    it->second = std::move(value);
  }
}

bool PrefStore::save() {
  if (!hasPendingWrites()) return true;
  if (backend_) {
    std::vector<PrefChange> changes;
    changes.reserve(pendingOrder_.size());
    for (auto& key : pendingOrder_) changes.push_back({key, pending_.at(key)});
    try {
      backend_->commit(changes, clearPending_);
    } catch (const std::exception& e) {
      // Logged once per run of failures. The queue is kept, so the next save() tries the same
      // changes again.
      if (!saveFailing_) log(std::string("The game could not be saved: ") + e.what());
      saveFailing_ = true;
      return false;
    }
    if (saveFailing_) log("The game is saved again.");
    saveFailing_ = false;
  }
  pending_.clear();
  pendingOrder_.clear();
  clearPending_ = false;
  return true;
}

std::map<std::string, PrefValue> PrefStore::snapshot() const {
  return std::map<std::string, PrefValue>(values_.begin(), values_.end());
}

}  // namespace platform
