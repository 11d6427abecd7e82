/*
 * Plays the part of a remote configuration service with a JSON file in a local folder. Open loads
 * the values activated in an earlier run from the cache, Fetch reads the server file into fetched_
 * and records the result in info_, and FetchAndActivate makes those values current and rewrites
 * the cache. GetValue never looks at fetched_, so a fetch changes nothing for readers until it is
 * activated.
 */
#include "shell/remote_config.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/save_files.h"

namespace {

// Every key the game reads from the remote configuration; anything else in the file is ignored.
constexpr std::array<std::string_view, 12> kKnownKeys = {
    "showAdinmoAds",          "showQuizbytesAds",      "can_show",
    "inter_pause_after_RV",   "start_ad_after_level",  "interstitial_first_delay",
    "isEventTableActivated",  "can_Show_Growzee",      "can_show_event_play_interstitail",
    "show_exit_interstitial", "lvl_play_interstitial", "lvl_play_interstitial_counter",
};

// Keys are shown with their quotes and with anything odd escaped, so a log line stays one line.
std::string quoted(const std::string& text) {
  // The replace handler matters: by default dump throws on invalid UTF-8, and a damaged key would
  // then break the logging meant to report it.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The text a remote service would report for a JSON value, or nothing for a kind it cannot hold.
std::optional<std::string> asText(const nlohmann::json& v) {
  // Everything becomes text: true gives "true" and 30 gives "30", while 2.5, null, arrays and
  // objects give nothing.
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number_integer()) return v.dump();
  return std::nullopt;
}

}  // namespace

bool LocalRemoteConfig::isKnownKey(std::string_view key) {
  return std::find(kKnownKeys.begin(), kKnownKeys.end(), key) != kKnownKeys.end();
}

void LocalRemoteConfig::Open(const std::filesystem::path& folder) {
  folder_ = folder;
  // Values from a previously opened folder must not survive into this one. An empty folder means
  // memory only, with no cache read or written.
  activated_.clear();
  if (!folder_.empty()) readCache();
}

void LocalRemoteConfig::readCache() {
  std::string why;
  const std::optional<nlohmann::json> doc =
      platform::readJsonFile(folder_ / kCacheFileName, kMaxFileBytes, why);
  if (!doc) {
    // A first start has none; that is no fault worth a line.
    if (std::filesystem::exists(folder_ / kCacheFileName))
      platform::log("Remote config cache: " + why + "; it is ignored");
    return;
  }
  if (!doc->is_object()) {
    platform::log("Remote config cache: " + (folder_ / kCacheFileName).string() +
                  " does not hold a JSON object; it is ignored");
    return;
  }
  for (const auto& [key, value] : doc->items()) {
    // Stricter than the server file: FetchAndActivate writes each value as text, so a bare number
    // or boolean here is skipped. One bad entry does not discard the others.
    if (isKnownKey(key) && value.is_string())
      activated_[key] = value.get<std::string>();
    else
      platform::log("Remote config cache: " + quoted(key) + " ignored");
  }
}

LocalRemoteConfig::TaskResult LocalRemoteConfig::Fetch(std::string_view outcome, bool online) {
  // Failure is set up front, so an early return that sets no status, such as "cancelled", leaves
  // nothing to activate. Values already activated stay untouched.
  fetched_.clear();
  info_.reason = FailureReason::NotDetermined;
  info_.status = FetchStatus::Failure;
  if (!online) {
    platform::log("Remote config: offline; the stored and built-in values stay");
    info_.reason = FailureReason::Error;
    return TaskResult::Faulted;
  }
  if (outcome == "cancelled") return TaskResult::Cancelled;
  if (outcome == "faulted") return TaskResult::Faulted;
  // The task completes although the fetch failed, so a caller has to check the status in info_ as
  // well as the task result.
  if (outcome == "error") {
    info_.reason = FailureReason::Error;
    return TaskResult::Completed;
  }
  if (outcome == "throttled") {
    info_.reason = FailureReason::Throttled;
    info_.throttledEndTime = platform::localClock().now().plusSeconds(kThrottleSeconds);
    return TaskResult::Faulted;
  }
  // Pending is not Success, so a following FetchAndActivate does nothing.
  if (outcome == "pending") {
    info_.status = FetchStatus::Pending;
    return TaskResult::Completed;
  }
  // Any other outcome text, the empty one included, leads to a real read of the file.
  return readServer();
}

LocalRemoteConfig::TaskResult LocalRemoteConfig::readServer() {
  const auto fail = [this](const std::string& why) {
    platform::log("Remote config: " + why + "; the stored and built-in values stay");
    info_.status = FetchStatus::Failure;
    info_.reason = FailureReason::Error;
    return TaskResult::Faulted;
  };
  const std::filesystem::path file =
      folder_.empty() ? std::filesystem::path() : folder_ / kFileName;
  // With an error code, exists does not throw; a path that cannot be examined is treated as having
  // no configuration.
  std::error_code ec;
  if (folder_.empty() || !std::filesystem::exists(file, ec)) {
    // No server file is the normal case on a player's machine, not an error.
    platform::log("no remote configuration; the defaults stay");
    info_.status = FetchStatus::Failure;
    info_.reason = FailureReason::NoConfiguration;
    return TaskResult::Faulted;
  }
  std::string why;
  const std::optional<nlohmann::json> doc = platform::readJsonFile(file, kMaxFileBytes, why);
  if (!doc) return fail(why);
  if (!doc->is_object()) return fail(file.string() + " does not hold a JSON object");

  // Entries are judged one by one: {"can_show": true, "inter_pause_after_RV": 2.5} keeps only
  // can_show, as "true", and still counts as a success. So does an object with no usable entry.
  for (const auto& [key, value] : doc->items()) {
    if (!isKnownKey(key)) {
      platform::log("Remote config: unknown key " + quoted(key) + " ignored");
      continue;
    }
    std::optional<std::string> v = asText(value);
    if (!v) {
      platform::log("Remote config: " + quoted(key) + " holds " + std::string(value.type_name()) +
                    ", not a text, true/false or a whole number; its default stays");
      continue;
    }
    fetched_[key] = std::move(*v);
  }
  info_.status = FetchStatus::Success;
  info_.reason = FailureReason::NotDetermined;
  info_.fetchTime = platform::localClock().now();
  return TaskResult::Completed;
}

void LocalRemoteConfig::FetchAndActivate() {
  if (info_.status != FetchStatus::Success) return;
  // Replaces the whole set instead of merging, so a key dropped from the server file falls back to
  // its default.
  activated_ = fetched_;
  if (folder_.empty()) return;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [key, value] : activated_) doc[key] = value;
  // A failed write does not undo the activation; the next Open simply finds whatever the cache
  // file then holds.
  if (!platform::writeWholeFile(folder_ / kCacheFileName, platform::jsonText(doc, 2) + "\n"))
    platform::log("Remote config: cannot write " + (folder_ / kCacheFileName).string() +
                  "; the activated values hold for this run only");
}

// An activated value wins over a default even when it is an empty text. The result is always text,
// so converting it to a number or boolean is up to the caller.
std::optional<std::string> LocalRemoteConfig::GetValue(const std::string& key) const {
  if (auto it = activated_.find(key); it != activated_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return std::nullopt;
}
