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
// A fetch ends as the switchboard's "remote-config" setting says (platform::localServices()):
//
//   setting     task       last fetch                 what the client then does
//   completed   completed  success (the file is read)  applies, and activates a frame later
//   cancelled   cancelled  failure, not determined     fail-over values
//   faulted     faulted    failure, not determined     fail-over values
//   error       completed  failure, error              fail-over values
//   throttled   faulted    failure, throttled until    fail-over values (once), the end time
//                          now + kThrottleSeconds      logged
//   pending     completed  pending                     nothing
//
// Offline every fetch faults with an error. A "completed" fetch whose file is missing, larger than
// kMaxFileBytes, not JSON or not an object faults with an error too, with one log line; the game
// then keeps its stored and built-in values.
//
// Activation: FetchAndActivate makes the values of the last good fetch the reported ones and keeps
// them in kCacheFileName in the save folder, so a later start reports them from the first moment.
// Until a fetch is activated each key reports its cached value, else its default, else nothing.
// A cache file that is missing, too large, not JSON or of another shape is logged and ignored.
//
// Deterministic: the outcome depends on the setting, the network state and the files alone.
// Nothing leaves the machine.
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
  static constexpr std::string_view kCacheFileName = "remote-config-cache.json";
  static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
  static constexpr double kThrottleSeconds = 3600;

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
  // Where the server file and the cache live (an empty folder: neither); reads the cache.
  void Open(const std::filesystem::path& folder);
  // One fetch, ending as `outcome` (a "remote-config" value) and the network say.
  TaskResult Fetch(std::string_view outcome, bool online);
  // The values of the last good fetch become the reported ones, and the cache keeps them.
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
  std::filesystem::path folder_;
  FetchInfo info_;
  TaskResult readServer();
  void readCache();
};
