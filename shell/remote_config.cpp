#include "shell/remote_config.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/log.h"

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
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The text a remote service would report for a JSON value, or nothing for a kind it cannot hold.
std::optional<std::string> asText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number_integer()) return v.dump();
  return std::nullopt;
}

}  // namespace

bool LocalRemoteConfig::isKnownKey(std::string_view key) {
  return std::find(kKnownKeys.begin(), kKnownKeys.end(), key) != kKnownKeys.end();
}

LocalRemoteConfig::TaskResult LocalRemoteConfig::Fetch(const std::filesystem::path& folder) {
  fetched_.clear();
  const auto fail = [this](const std::string& why) {
    platform::log("Remote config: " + why + "; the stored and built-in values stay");
    info_.status = FetchStatus::Failure;
    info_.reason = FailureReason::Error;
    return TaskResult::Faulted;
  };
  const std::filesystem::path file = folder.empty() ? std::filesystem::path() : folder / kFileName;
  std::error_code ec;
  if (folder.empty() || !std::filesystem::exists(file, ec)) {
    platform::log("no remote configuration; the defaults stay");
    info_.status = FetchStatus::Failure;
    info_.reason = FailureReason::NoConfiguration;
    return TaskResult::Faulted;
  }
  if (!std::filesystem::is_regular_file(file, ec)) return fail(file.string() + " is not a file");
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxFileBytes)
    return fail(file.string() + " is larger than " + std::to_string(kMaxFileBytes) + " bytes");
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) return fail("cannot read " + file.string());

  const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) return fail(file.string() + " is not JSON");
  if (!doc.is_object()) return fail(file.string() + " does not hold a JSON object");

  for (const auto& [key, value] : doc.items()) {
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
  if (info_.status == FetchStatus::Success) activated_ = fetched_;
}

std::optional<std::string> LocalRemoteConfig::GetValue(const std::string& key) const {
  if (auto it = activated_.find(key); it != activated_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return std::nullopt;
}
