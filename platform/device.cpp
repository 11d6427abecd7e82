/*
 * Takes the language and the region out of the device's locale name and picks a locale from the
 * environment. One function-local record, created on the first call of device(), serves all
 * callers, and both parts are cut from its locale anew on each call.
 */
#include "platform/device.h"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {
// "de_DE.UTF-8@euro" -> "de_DE".
std::string bareLocale(const std::string& locale) {
  const size_t end = locale.find_first_of(".@");
  return locale.substr(0, end);
}
}  // namespace

std::string DeviceInfo::region() const {
  const std::string bare = bareLocale(locale);
  const size_t sep = bare.find_first_of("_-");
  if (sep == std::string::npos) return {};
  std::string r = bare.substr(sep + 1);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

std::string DeviceInfo::language() const {
  const std::string bare = bareLocale(locale);
  std::string l = bare.substr(0, bare.find_first_of("_-"));
  for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return l;
}

DeviceInfo& device() {
  static DeviceInfo info;
  return info;
}

std::string environmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (!v || !*v) continue;
    const std::string s = v;
    // The prefix test makes C.UTF-8 count as none too, and the search ends here without trying the
    // later variables.
    if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return {};
    return s;
  }
  return {};
}

}  // namespace platform
