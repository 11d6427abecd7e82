#pragma once
// Read-only access to a parsed JSON document.
//
// A `Json` is a light view on one node of a shared document. Lists are indexed by position;
// objects can be indexed by key or by the position of a member in the text (member order is kept).
// Every failure -- text that does not parse, a missing member, a value of the wrong kind, an index
// past the end -- throws JsonError naming the place ("GameData[3][\"Job 1\"].Time"), never crashes.
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class JsonError : public std::runtime_error {
 public:
  JsonError(std::string where, const std::string& what);
  // The path of the node at fault, starting with the document's source name.
  const std::string& where() const { return where_; }

 private:
  std::string where_;
};

class Json {
 public:
  using Tree = nlohmann::ordered_json;

  // Parses `text`; `sourceName` starts every path ("GameData"). Throws JsonError on bad text,
  // naming the line and column.
  static Json parse(std::string_view text, std::string sourceName);

  bool isObject() const;
  bool isList() const;
  bool isString() const;
  bool isInt() const;  // a whole number that fits 32 bits
  bool isNull() const;

  // Members of an object or elements of a list. Throws for any other kind.
  size_t count() const;
  // The element at `index` of a list, or the value of the index-th member of an object.
  Json at(size_t index) const;
  // The member name at `index` of an object.
  std::string keyAt(size_t index) const;
  // The member `key` of an object.
  Json at(std::string_view key) const;
  bool has(std::string_view key) const;

  int asInt() const;
  std::string asString() const;

  const std::string& path() const { return path_; }
  const Tree& tree() const { return *node_; }

 private:
  Json(std::shared_ptr<const Tree> doc, const Tree* node, std::string path);
  [[noreturn]] void fail(const std::string& what) const;
  std::string kindName() const;

  std::shared_ptr<const Tree> doc_;
  const Tree* node_;
  std::string path_;
};

}  // namespace platform
