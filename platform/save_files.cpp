/*
 * Reads small JSON files under a size limit, replaces whole files, and appends JSON lines to a
 * log. Failures come back as an empty result, a false or one log message, and filesystem calls
 * take an error_code so that they do not throw for filesystem errors.
 */
#include "platform/save_files.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/log.h"

namespace platform {

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file,
                                           std::uintmax_t maxBytes, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    why = "no file " + file.string();
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = file.string() + " is not a regular file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > maxBytes) {
    why = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // An empty file sets the fail bit on text, not on in, so it passes here and is reported as not
  // JSON.
  if (!in) {
    why = "cannot read " + file.string();
    return std::nullopt;
  }
  // The false turns parse exceptions off; bad input yields a discarded value instead.
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    why = file.string() + " is not JSON";
    return std::nullopt;
  }
  return doc;
}

bool writeWholeFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path temporary = file;
  // += extends the file name itself, so a.json becomes a.json.new in the same folder and the
  // rename stays within one directory.
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  // The block above has closed the stream, so the whole text is handed over before the rename.
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (!ec) return true;
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return false;
}

std::string jsonText(const nlohmann::ordered_json& j, int indent) {
  return j.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesLog::append(const nlohmann::ordered_json& line) {
  if (file_.empty()) return;
  std::ofstream out(file_, std::ios::app);
  out << jsonText(line) << '\n';
  out.flush();
  if (out) {
    writeFailed_ = false;
    return;
  }
  // Only the first failure in a row is logged; a successful append rearms the message.
  if (!writeFailed_) log("Cannot write " + file_.string() + "; its lines are not kept");
  writeFailed_ = true;
}

}  // namespace platform
