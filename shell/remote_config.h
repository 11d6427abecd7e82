#pragma once
// The remote configuration service, as a local simulation: its "server" is one file in the save
// folder, kFileName, a JSON object of key and value,
//
//   {"interstitial_first_delay": "90", "can_show": "false", "show_exit_interstitial": true}
//
// Values are reported as text, as a remote service does: a string as it stands, true and false
// as "true" and "false", a whole number as its decimal text. Any other kind of value (a fraction,
// null, a list, an object) is left out with a log line, and so is a key the game does not know;
// each left-out value falls back to its default. Nothing but the known keys is ever read, so the
// file can tune ads and nothing else: no key reaches a path, a command, a link or another saved
// value.
//
// A fetch reads the file. It succeeds when the file holds a JSON object. A missing file, one
// larger than kMaxFileBytes, one that is not JSON or whose top is not an object fails the fetch
// ("faulted", last fetch failed with an error) with one log line; the game then keeps its stored
// and built-in values. A fetch-and-activate makes the values of the last good fetch the ones
// reported; until then (and when the fetch failed) each key reports its default, and a key
// without a default reports nothing.
//
// Deterministic: the outcome depends on the file alone. Nothing leaves the machine.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

class LocalRemoteConfig {
 public:
  static constexpr std::string_view kFileName = "remote-config.json";
  static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

  // How a fetch task ends, and what the service says of the last fetch.
  enum class TaskResult { Completed, Cancelled, Faulted };
  enum class FetchStatus { Success, Failure, Pending };
  // NoConfiguration: there is no file to read, the normal case; nothing failed.
  enum class FailureReason { NotDetermined, Throttled, Error, NoConfiguration };
  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FailureReason reason = FailureReason::NotDetermined;
    platform::LocalDateTime fetchTime;
    platform::LocalDateTime throttledEndTime;
  };

  // The defaults, as text, replacing earlier ones.
  void SetDefaults(std::map<std::string, std::string> defaults) { defaults_ = std::move(defaults); }
  // Reads kFileName in `folder` (an empty folder: no file).
  TaskResult Fetch(const std::filesystem::path& folder);
  // The values of the last good fetch become the reported ones.
  void FetchAndActivate();
  const FetchInfo& Info() const { return info_; }
  FetchInfo& Info() { return info_; }  // tests set the outcome of a fetch they did not run
  // The reported value of a key: activated, else its default, else none.
  std::optional<std::string> GetValue(const std::string& key) const;

  // Whether `key` is one the game reads.
  static bool isKnownKey(std::string_view key);

 private:
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> activated_;
  FetchInfo info_;
};
