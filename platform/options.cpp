/*
 * Matches typed arguments against the declared options by exact spelling and collects their
 * values. Options read before an error stay in the result, so a caller should check error first.
 */
#include "platform/options.h"

namespace platform {

std::optional<std::string> CommandLine::value(std::string_view name) const {
  std::optional<std::string> found;
  for (const GivenOption& g : given)
    if (g.name == name) found = g.value;
  return found;
}

CommandLine parseCommandLine(const std::vector<std::string>& args,
                             const std::vector<OptionSpec>& specs) {
  CommandLine r;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string typed = args[i];
    std::optional<std::string> inlineValue;
    if (typed.rfind("--", 0) == 0) {
      if (const size_t eq = typed.find('='); eq != std::string::npos) {
        // Splits at the first '=' only: `--save-dir=a=b` gives "a=b".
        inlineValue = typed.substr(eq + 1);
        typed.resize(eq);
      }
    }
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& s : specs)
      if (typed == s.name || (!s.alias.empty() && typed == s.alias)) spec = &s;
    if (!spec) {
      r.error =
          (typed.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") + args[i] + "'";
      return r;
    }
    // The name is a view of the spec's text, which must outlive the result.
    GivenOption g{spec->name, {}};
    if (!spec->takesValue) {
      if (inlineValue) {
        r.error = typed + " takes no value";
        return r;
      }
    } else if (inlineValue) {
      g.value = *inlineValue;
    } else if (i + 1 < args.size()) {
      // Taken even if it looks like an option: in `--save-dir --step`, "--step" is the value.
      g.value = args[++i];
    } else {
      r.error = typed + " needs a value";
      return r;
    }
    r.given.push_back(std::move(g));
  }
  return r;
}

}  // namespace platform
