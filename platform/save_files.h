#pragma once
// The small files the simulated outside services keep in the save folder: settings and caches
// read whole as JSON, and logs appended a JSON line at a time.
//
// Every such file is outside data: a player or a test may have edited, damaged or grown it. A
// reader takes it only when it is a regular file of at most `maxBytes` holding JSON; anything else
// is reported in `why` and the caller goes on with its defaults. Writers never leave a half-written
// file behind (the text goes to a temporary file that then replaces the old one).
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

// The parsed document, or nothing with `why` set ("no file", "larger than ...", "not JSON").
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file,
                                           std::uintmax_t maxBytes, std::string& why);

// Replaces `file` with `text`; false when that cannot be done (the old file then stays).
bool writeWholeFile(const std::filesystem::path& file, const std::string& text);

// JSON text that never throws: bytes that are not UTF-8 show as replacement characters.
std::string jsonText(const nlohmann::ordered_json& j, int indent = -1);

// A log of one JSON object a line. With an empty path the lines go nowhere. A file that cannot
// be written is reported once in the game's log; the caller's own records go on regardless.
class JsonLinesLog {
 public:
  void setFile(std::filesystem::path file) { file_ = std::move(file); }
  const std::filesystem::path& file() const { return file_; }
  void append(const nlohmann::ordered_json& line);

 private:
  std::filesystem::path file_;
  bool writeFailed_ = false;
};

}  // namespace platform
