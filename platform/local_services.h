#pragma once
// The switchboard of the simulated outside services. Nothing leaves the machine: ads, analytics
// and the remote configuration are local simulations, and what each of them does is one setting
// here. The services ask at the moment an outcome is due (a load, a show, a fetch), so a change
// takes effect from the next such moment.
//
//   setting        values (the first is the default: everything succeeds)
//   ads            fill | no-fill | load-error | display-error | closed-early
//   consent        does-not-apply | applies | not-determined
//   analytics      available | unavailable
//   remote-config  completed | cancelled | faulted | error | throttled | pending
//   download-*     completes | fails   (one per content pack, and the event pictures)
//
// The settings are read at start from kFileName in the save folder, a JSON object of setting and
// value ({"ads": "no-fill"}). A missing file, one larger than kMaxFileBytes, one that is not JSON
// or not an object, an unknown setting or value: logged and left out, so that outcome succeeds.
// The file sets outcomes only, never a game value. set() changes one outcome in the run and writes
// the file for the next run. Whether the network is there is the engine's own state
// (Engine::isOnline), not a setting: offline, whatever needs the network fails.
//
// Another service adds its outcome as one row of the table in local_services.cpp.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LocalServices {
 public:
  static constexpr std::string_view kFileName = "local-services.json";
  static constexpr std::uintmax_t kMaxFileBytes = 16 * 1024;

  struct Setting {
    std::string_view name;
    std::vector<std::string_view> values;  // the first is the default
    std::string_view summary;
  };
  // Every setting, in the order --help lists them.
  static const std::vector<Setting>& settings();

  // Reads kFileName in `folder`, which later set() calls write; an empty folder: no file.
  void load(const std::filesystem::path& folder);
  // Back to every default, with no folder (tests).
  void reset();

  // Sets one outcome and writes the file. Empty on success, else why not: an unknown setting or
  // value (naming the ones there are), or a file that cannot be written (the outcome then holds
  // for this run only).
  std::string set(std::string_view name, std::string_view value);
  // The outcome of `name` (the default when unset). An unknown name is a programming error and
  // answers "".
  std::string_view get(std::string_view name) const;
  bool is(std::string_view name, std::string_view value) const { return get(name) == value; }

  // The settings as --help shows them, one a line.
  static std::string helpText();

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string, std::less<>> chosen_;
};

// The one switchboard of the run.
LocalServices& localServices();

}  // namespace platform
