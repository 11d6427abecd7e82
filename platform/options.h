#pragma once
// The command-line reader every program of the game shares (brazzo and the level tools): options
// are `--name VALUE`, `--name=VALUE` or a bare `--flag`; what a value means is the program's own
// business.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct OptionSpec {
  std::string_view name;        // "--save-dir"
  bool takesValue = false;      // false: a flag
  std::string_view alias = {};  // another spelling, "-h"
};

struct GivenOption {
  std::string_view name;  // the declared option's name, whichever spelling was typed
  std::string value;      // empty for a flag
};

struct CommandLine {
  std::vector<GivenOption> given;  // in the order typed
  std::string error;               // empty when every argument was understood

  // The last value given for `name`, if it was given.
  std::optional<std::string> value(std::string_view name) const;
  bool has(std::string_view name) const { return value(name).has_value(); }
};

// Reads the arguments after the program name. Stops at the first argument it cannot place:
// "unknown option '--fast'", "unexpected argument 'x'", "--seed needs a value", "--step takes no
// value".
CommandLine parseCommandLine(const std::vector<std::string>& args,
                             const std::vector<OptionSpec>& specs);

}  // namespace platform
