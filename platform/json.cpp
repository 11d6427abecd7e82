/*
 * Parses JSON text into one ordered tree and hands out views, each holding a share of the tree, a
 * pointer to one node and the path that led there. The parser drives Builder by events; parse()
 * then returns a view of the root or turns the reported error into a line and column. Every step
 * down through at() checks kind and range before it touches the node and extends the path, so an
 * error deep in the document still names its place. Views do not change the tree.
 */
#include "platform/json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

namespace {

using Tree = Json::Tree;

// Builds the tree from the parser's events and keeps the first error with its position. Our own
// handler rather than the library's DOM builder, because the library reports some errors (a
// number too large for a double) without a position, and we always want line and column.
class Builder : public nlohmann::json_sax<Tree> {
 public:
  explicit Builder(Tree& root) : root_(root) {}

  bool null() override { return put(Tree(nullptr)); }
  bool boolean(bool v) override { return put(Tree(v)); }
  bool number_integer(number_integer_t v) override { return put(Tree(v)); }
  bool number_unsigned(number_unsigned_t v) override { return put(Tree(v)); }
  bool number_float(number_float_t v, const string_t& /*text*/) override { return put(Tree(v)); }
  bool string(string_t& v) override { return put(Tree(std::move(v))); }
  bool binary(binary_t& v) override { return put(Tree::binary(std::move(v))); }

  bool start_object(std::size_t /*elements*/) override {
    // The pointer stays good while it is on the stack: a new sibling could move this node, but
    // siblings arrive only after end_object has popped it.
    Tree* node = place(Tree(Tree::value_t::object));
    stack_.push_back(node);
    return true;
  }
  // The name waits here until the event of its value. One field serves any depth, because the
  // start of a nested container uses the name up in place() before an inner key arrives.
  bool key(string_t& k) override {
    key_ = std::move(k);
    return true;
  }
  bool end_object() override {
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t /*elements*/) override {
    Tree* node = place(Tree(Tree::value_t::array));
    stack_.push_back(node);
    return true;
  }
  bool end_array() override {
    stack_.pop_back();
    return true;
  }

  bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                   const nlohmann::detail::exception& ex) override {
    failed_ = true;
    position_ = position;
    message_ = ex.what();
    // False tells the parser to stop, so no later event can overwrite the error kept here.
    return false;
  }

  bool failed() const { return failed_; }
  size_t position() const { return position_; }
  const std::string& message() const { return message_; }

 private:
  bool put(Tree&& value) {
    place(std::move(value));
    return true;
  }
  // Only the open containers are held by pointer; adding to the innermost one may move its own
  // elements but never an open container (those sit in its ancestors, which do not change).
  Tree* place(Tree&& value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Tree* top = stack_.back();
    if (top->is_array()) {
      top->push_back(std::move(value));
      return &top->back();
    }
    // A repeated member name keeps its first place and takes the last value.
    auto [it, added] = top->get_ref<Tree::object_t&>().emplace(std::move(key_), Tree());
    // emplace leaves an existing member untouched, so the value is assigned here for new and
    // repeated names alike: {"a":1,"b":2,"a":3} ends as a = 3, then b = 2.
    it->second = std::move(value);
    return &it->second;
  }

  Tree& root_;
  std::vector<Tree*> stack_;
  std::string key_;
  bool failed_ = false;
  size_t position_ = 0;
  std::string message_;
};

// The library's message without its "[json.exception...] parse error at line 1, column 2: "
// prefix: we say where ourselves.
std::string plainMessage(const std::string& what) {
  std::string s = what;
  // The prefix goes only when the message really begins with it, so a "] " further inside a
  // message is not taken for its end.
  if (auto close = s.find("] "); s.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
    s = s.substr(close + 2);
  // Only parse errors carry the library's own position before the first ": ". Other messages, such
  // as a number overflow, keep their full text.
  if (s.rfind("parse error", 0) == 0) {
    if (auto colon = s.find(": "); colon != std::string::npos) s = s.substr(colon + 2);
  }
  return s;
}

// Compares ASCII ranges directly, so the locale has no influence. A digit may not come first: Job1
// passes, while 1Job and the empty name are quoted by memberPath().
bool isIdentifier(std::string_view key) {
  if (key.empty()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    char c = key[i];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

// `.Time` for a plain name, `["Job 1"]` for any other (quoted as JSON would).
std::string memberPath(const std::string& parent, std::string_view key) {
  if (isIdentifier(key)) return parent + "." + std::string(key);
  // A key passed in by a caller may hold invalid UTF-8, on which dump() would throw its own
  // exception by default; with replace, the path can still be built.
  std::string quotedKey =
      Tree(std::string(key)).dump(-1, ' ', false, Tree::error_handler_t::replace);
  return parent + "[" + quotedKey + "]";
}

std::string indexPath(const std::string& parent, size_t index) {
  return parent + "[" + std::to_string(index) + "]";
}

const Tree::object_t& members(const Tree& node) {
  return node.get_ref<const Tree::object_t&>();
}

}  // namespace

// The base class is initialized before where_, so the message is composed while `where` still has
// its text; only then is it moved.
JsonError::JsonError(std::string where, const std::string& what)
    : std::runtime_error(where + ": " + what), where_(std::move(where)) {}

// `node` must lie inside the tree that `doc` owns. Sharing ownership is what lets a view outlive
// the view it came from.
Json::Json(std::shared_ptr<const Tree> doc, const Tree* node, std::string path)
    : doc_(std::move(doc)), node_(node), path_(std::move(path)) {}

Json Json::parse(std::string_view text, std::string sourceName) {
  auto tree = std::make_shared<Tree>();
  Builder builder(*tree);
  bool ok = false;
  try {
    ok = Tree::sax_parse(text.begin(), text.end(), &builder, Tree::input_format_t::json,
                         /*strict=*/true, /*ignore_comments=*/false);
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(sourceName, std::string("the text is not valid JSON: ") + e.what());
  }
  if (!ok || builder.failed()) {
    // The position counts characters read, the failing one included.
    // At the end of the text it counts one past the last character.
    size_t pos = std::min(builder.position(), text.size() + 1);
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < std::min(pos, text.size()); ++i) {
      if (text[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    }
    // When the failing character is itself a newline, the loop has already moved to the next line
    // and pos equals lineStart; column 1 is reported instead of 0.
    size_t column = pos > lineStart ? pos - lineStart : 1;
    std::string detail = builder.failed() ? plainMessage(builder.message()) : "unreadable text";
    throw JsonError(sourceName, "the text is not valid JSON at line " + std::to_string(line) +
                                    ", column " + std::to_string(column) + ": " + detail);
  }
  // Taken before the call because the shared pointer is moved into an argument there, and the
  // order in which arguments are evaluated is not fixed.
  const Tree* root = tree.get();
  return Json(std::move(tree), root, std::move(sourceName));
}

bool Json::isObject() const {
  return node_->is_object();
}
bool Json::isList() const {
  return node_->is_array();
}
bool Json::isString() const {
  return node_->is_string();
}
bool Json::isNull() const {
  return node_->is_null();
}

// Judges the value and not its spelling: 3 and 3.0 both count, 3.5 does not, and 2147483648 is one
// too large.
bool Json::isInt() const {
  constexpr auto lo = std::numeric_limits<int32_t>::min();
  constexpr auto hi = std::numeric_limits<int32_t>::max();
  switch (node_->type()) {
    case Tree::value_t::number_integer: {
      auto v = node_->get<Tree::number_integer_t>();
      return v >= lo && v <= hi;
    }
    case Tree::value_t::number_unsigned:
      // The parser stores integers without a minus sign as unsigned, so only the upper bound can
      // fail.
      return node_->get<Tree::number_unsigned_t>() <= static_cast<uint64_t>(hi);
    case Tree::value_t::number_float: {
      double v = node_->get<double>();
      // A double holds both 32-bit limits exactly, so these comparisons lose nothing at the edges.
      return std::isfinite(v) && std::trunc(v) == v && v >= double(lo) && v <= double(hi);
    }
    default:
      return false;
  }
}

size_t Json::count() const {
  if (!node_->is_object() && !node_->is_array())
    fail("expected a list or an object, found " + kindName());
  return node_->size();
}

Json Json::at(size_t index) const {
  if (node_->is_array()) {
    if (index >= node_->size())
      throw JsonError(indexPath(path_, index), "no element " + std::to_string(index) +
                                                   ", the list has " +
                                                   std::to_string(node_->size()));
    return Json(doc_, &(*node_)[index], indexPath(path_, index));
  }
  if (node_->is_object()) {
    const auto& obj = members(*node_);
    if (index >= obj.size())
      throw JsonError(indexPath(path_, index), "no member at position " + std::to_string(index) +
                                                   ", the object has " +
                                                   std::to_string(obj.size()));
    // The ordered object is a vector of pairs, so a position is reached directly. The path uses
    // the member's name: position 0 of {"Time":5} gives ".Time" and not "[0]".
    const auto& member = *(obj.begin() + static_cast<std::ptrdiff_t>(index));
    return Json(doc_, &member.second, memberPath(path_, member.first));
  }
  fail("expected a list or an object, found " + kindName());
}

std::string Json::keyAt(size_t index) const {
  if (!node_->is_object()) fail("expected an object, found " + kindName());
  const auto& obj = members(*node_);
  if (index >= obj.size())
    throw JsonError(indexPath(path_, index), "no member at position " + std::to_string(index) +
                                                 ", the object has " + std::to_string(obj.size()));
  return (obj.begin() + static_cast<std::ptrdiff_t>(index))->first;
}

Json Json::at(std::string_view key) const {
  if (!node_->is_object()) fail("expected an object, found " + kindName());
  const auto& obj = members(*node_);
  // Lookup by name walks the members in order, so its cost grows with the object; has() does the
  // same.
  for (const auto& member : obj)
    if (member.first == key) return Json(doc_, &member.second, memberPath(path_, key));
  throw JsonError(memberPath(path_, key), "no such member");
}

bool Json::has(std::string_view key) const {
  if (!node_->is_object()) fail("expected an object, found " + kindName());
  for (const auto& member : members(*node_))
    if (member.first == key) return true;
  return false;
}

int Json::asInt() const {
  // Once isInt() has accepted the value, neither conversion below can overflow or drop a fraction.
  if (isInt()) {
    if (node_->is_number_float()) return static_cast<int>(node_->get<double>());
    return static_cast<int>(node_->get<Tree::number_integer_t>());
  }
  // A number of the wrong size or with a fraction gets its own message, so 2.5 is told apart from
  // a value that is no number at all.
  if (node_->is_number()) fail("expected a whole number that fits in 32 bits, found " + kindName());
  fail("expected a whole number, found " + kindName());
}

std::string Json::asString() const {
  if (!node_->is_string()) fail("expected a string, found " + kindName());
  return node_->get<std::string>();
}

void Json::fail(const std::string& what) const {
  throw JsonError(path_, what);
}

std::string Json::kindName() const {
  switch (node_->type()) {
    case Tree::value_t::object:
      return "an object";
    case Tree::value_t::array:
      return "a list";
    case Tree::value_t::string:
      return "a string";
    case Tree::value_t::boolean:
      // Gives the value instead of the kind, as the numbers below do, so that the error shows what
      // was found.
      return node_->get<bool>() ? "true" : "false";
    case Tree::value_t::null:
      return "null";
    case Tree::value_t::number_integer:
    case Tree::value_t::number_unsigned:
    case Tree::value_t::number_float:
      return "the number " + node_->dump();
    case Tree::value_t::binary:
      return "binary data";
    case Tree::value_t::discarded:
      break;
  }
  return "nothing";
}

}  // namespace platform
