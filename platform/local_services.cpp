/*
 * Keeps the chosen outcome of each simulated service in one map, checked against a fixed table of
 * settings and their allowed values. load() fills the map from the file and set() changes one
 * entry and writes the file again; both admit only names and values from the table. get() reads
 * the map and falls back on the first value in the table, so an absent entry means the default.
 * Problems with the file are logged or returned as text, and the run goes on.
 */
#include "platform/local_services.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "platform/log.h"
#include "platform/save_files.h"

namespace platform {

namespace {

// The pointer leads into the static table and stays valid for the whole run. Null means the name
// is unknown.
const LocalServices::Setting* findSetting(std::string_view name) {
  for (const auto& s : LocalServices::settings())
    if (s.name == name) return &s;
  return nullptr;
}

// The separator goes before every word but the first: "completes" and "fails" give "completes |
// fails".
std::string joined(const std::vector<std::string_view>& words) {
  std::string out;
  for (std::string_view w : words) out += (out.empty() ? "" : " | ") + std::string(w);
  return out;
}

std::string settingNames() {
  std::vector<std::string_view> names;
  for (const auto& s : LocalServices::settings()) names.push_back(s.name);
  return joined(names);
}

bool allows(const LocalServices::Setting& s, std::string_view value) {
  return std::find(s.values.begin(), s.values.end(), value) != s.values.end();
}

}  // namespace

const std::vector<LocalServices::Setting>& LocalServices::settings() {
  // The order of values matters: get() answers with the first one when nothing is chosen, so
  // moving another value to the front changes the default. A row needs at least one value. The
  // views point at string literals, which last for the whole run.
  static const std::vector<Setting> table = {
      {"ads",
       {"fill", "no-fill", "load-error", "display-error", "closed-early"},
       "what the next ad loads and shows do (closed-early: a video closed before its end)"},
      {"consent",
       {"does-not-apply", "applies", "not-determined"},
       "whether the ad service asks for ad consent when it starts"},
      {"analytics",
       {"available", "unavailable"},
       "the analytics service's dependency check (unavailable: no service events, no remote "
       "configuration)"},
      {"remote-config",
       {"completed", "cancelled", "faulted", "error", "throttled", "pending"},
       "how the remote configuration fetch ends"},
      {"download-table-3",
       {"completes", "fails"},
       "how the content pack of restaurant 3 downloads"},
      {"download-table-4",
       {"completes", "fails"},
       "how the content pack of restaurant 4 downloads"},
      {"download-table-5",
       {"completes", "fails"},
       "how the content pack of restaurant 5 downloads"},
      {"download-event-map", {"completes", "fails"}, "how the event map's content pack downloads"},
      {"download-summer-season",
       {"completes", "fails"},
       "how the summer restaurant's content pack downloads"},
      {"download-event-sprites", {"completes", "fails"}, "how the event pictures download"},
  };
  return table;
}

void LocalServices::reset() {
  folder_.clear();
  chosen_.clear();
}

void LocalServices::load(const std::filesystem::path& folder) {
  // Clearing first means that each early return below leaves every setting at its default, with
  // nothing left over from an earlier folder.
  reset();
  folder_ = folder;
  if (folder.empty()) return;
  std::string why;
  const std::optional<nlohmann::json> doc = readJsonFile(folder / kFileName, kMaxFileBytes, why);
  if (!doc) {
    log("Local services: " + why + "; every simulated service succeeds");
    return;
  }
  if (!doc->is_object()) {
    log("Local services: " + (folder / kFileName).string() +
        " does not hold a JSON object; every simulated service succeeds");
    return;
  }
  // Entries are judged one by one, so a bad one is skipped and the others still count.
  for (const auto& [name, value] : doc->items()) {
    const Setting* s = findSetting(name);
    if (!s) {
      log("Local services: unknown setting " + jsonText(name) + " ignored (the settings are " +
          settingNames() + ")");
      continue;
    }
    // The kind is tested first because get<std::string>() throws on a value that is not a string.
    if (!value.is_string() || !allows(*s, value.get<std::string>())) {
      log("Local services: " + std::string(s->name) + " = " + jsonText(value) + " is not one of " +
          joined(s->values) + "; it stays " + std::string(s->values.front()));
      continue;
    }
    chosen_[name] = value.get<std::string>();
  }
}

std::string LocalServices::set(std::string_view name, std::string_view value) {
  const Setting* s = findSetting(name);
  if (!s)
    return "there is no simulated setting '" + std::string(name) + "' (the settings are " +
           settingNames() + ")";
  if (!allows(*s, value))
    return std::string(name) + " is " + joined(s->values) + ", not '" + std::string(value) + "'";
  // The choice is stored before the file is written, so it holds for this run even when the write
  // fails.
  chosen_[std::string(name)] = std::string(value);
  log("Local services: " + std::string(name) + " = " + std::string(value));
  if (folder_.empty()) return {};
  // The file is built afresh from the map, in table order and with chosen settings only. Unknown
  // entries that load() skipped are therefore gone after the next successful set().
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& setting : settings())
    if (auto it = chosen_.find(setting.name); it != chosen_.end()) doc[it->first] = it->second;
  if (writeWholeFile(folder_ / kFileName, jsonText(doc, 2) + "\n")) return {};
  return "cannot write " + (folder_ / kFileName).string() + "; " + std::string(name) + " = " +
         std::string(value) + " holds for this run only";
}

// The view may point into the map's own string, so it must not be kept across a set() of the same
// setting, a load() or a reset().
std::string_view LocalServices::get(std::string_view name) const {
  if (auto it = chosen_.find(name); it != chosen_.end()) return it->second;
  const Setting* s = findSetting(name);
  return s ? s->values.front() : std::string_view();
}

std::string LocalServices::helpText() {
  std::ostringstream out;
  for (const auto& s : settings()) {
    const std::string form = std::string(s.name) + " " + joined(s.values);
    out << "  " << form << "\n      " << s.summary << '\n';
  }
  return out.str();
}

LocalServices& localServices() {
  static LocalServices services;
  return services;
}

}  // namespace platform
