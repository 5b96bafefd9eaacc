#include "base/json.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <vector>

#include "base/error.h"
#include "base/json_controls.h"

namespace orvel {
namespace {

// Arrays and objects nest at most this deep: one more level is refused.
constexpr size_t MAX_DEPTH = 127;

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

[[noreturn]] void fail_at(std::string_view text, size_t offset) {
  const auto before = text.substr(0, offset);
  const auto line = std::ranges::count(before, '\n') + 1;
  const auto column = before.size() - (before.rfind('\n') + 1) + 1;
  throw Error("{} at line {} column {}", offset < text.size() ? "syntax error" : "unexpected end", line, column);
}

// The text as it was given. The parser may read an escaped copy, but failures name places in this one.
struct Source {
  std::string_view text;
  bool escaped = false;

  [[noreturn]] void fail_at_parsed(size_t parsed_offset) const {
    fail_at(text, escaped ? source_offset(text, parsed_offset) : parsed_offset);
  }
};

void check_depth(size_t open) {
  if (open == MAX_DEPTH) throw Error("recursion limit exceeded");
}

// Fails where the parser does, and builds nothing.
class Checker {
 public:
  explicit Checker(Source source) : source_(source) {}

  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(int64_t) { return true; }
  bool number_unsigned(uint64_t) { return true; }
  bool number_float(double, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(Json::binary_t&) { return false; }
  bool key(std::string&) { return true; }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool start_object(size_t) {
    check_depth(open_++);
    return true;
  }
  bool start_array(size_t) { return start_object(0); }

  bool parse_error(size_t bytes_read, const std::string&, const Json::exception&) {
    source_.fail_at_parsed(bytes_read - 1);
  }

 private:
  bool close() {
    --open_;
    return true;
  }

  Source source_;
  size_t open_ = 0;
};

// Builds the document from the parser's events. Texts are moved out of the parser, never copied.
class Builder {
 public:
  // Without the source, a failure names the byte.
  Builder(std::optional<Source> source, RepeatedKeys* repeated) : source_(source), repeated_(repeated) {}

  Json take() { return std::move(root_); }

  bool null() { return add(nullptr); }
  bool boolean(bool value) { return add(value); }
  bool number_integer(int64_t value) { return add(value); }
  bool number_unsigned(uint64_t value) { return add(value); }
  bool number_float(double value, const std::string&) { return add(value); }
  bool string(std::string& value) { return add(std::move(value)); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(size_t) { return open(Json::value_t::object); }
  bool start_array(size_t) { return open(Json::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(std::string& name) {
    auto& object = open_.back()->get_ref<Json::object_t&>();
    const auto [entry, is_new] = object.try_emplace(name);
    if (!is_new) {
      if (repeated_) repeated_->emplace(&object, name);
      // Kept alive, so that no later object takes the address of one noted in `repeated_`.
      replaced_.push_back(std::move(entry->second));
    }
    member_ = &entry->second;
    return true;
  }

  bool parse_error(size_t bytes_read, const std::string&, const Json::exception&) {
    if (source_) source_->fail_at_parsed(bytes_read - 1);
    throw Error("syntax error at byte {}", bytes_read);
  }

 private:
  Json& next_slot() {
    if (open_.empty()) return root_;
    return open_.back()->is_array() ? open_.back()->emplace_back() : *member_;
  }

  bool add(Json value) {
    next_slot() = std::move(value);
    return true;
  }

  bool open(Json::value_t kind) {
    check_depth(open_.size());
    open_.push_back(&(next_slot() = Json(kind)));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  std::optional<Source> source_;
  RepeatedKeys* repeated_;
  Json root_;
  Json* member_ = nullptr;
  std::vector<Json*> open_;
  std::vector<Json> replaced_;
};

void parse_events(std::string_view parsed, Source source, auto& handler) {
  // The parser would skip the one and take the other for the end of the text.
  if (parsed.starts_with(BYTE_ORDER_MARK)) source.fail_at_parsed(0);
  if (const auto nul = parsed.find('\0'); nul != parsed.npos) source.fail_at_parsed(nul);
  Json::sax_parse(parsed, &handler);
}

Json parse_document(std::string_view parsed, Source source, RepeatedKeys* repeated) {
  Builder builder(source, repeated);
  parse_events(parsed, source, builder);
  return builder.take();
}

// Hands the parser one piece at a time, and lets go of each once it is read.
class PieceBuffer : public std::streambuf {
 public:
  explicit PieceBuffer(const NextPiece& next) : next_(next) {}

 protected:
  int_type underflow() override {
    auto piece = next_();
    while (piece && piece->empty())
      piece = next_();
    if (!piece) return traits_type::eof();
    // The parser would skip the one and take the other for the end of the text.
    check_start(*piece);
    if (piece->find('\0') != piece->npos) throw Error("syntax error at a NUL byte");
    // The parser only reads from the buffer.
    auto* const begin = const_cast<char*>(piece->data());
    setg(begin, begin, begin + piece->size());
    return traits_type::to_int_type(*begin);
  }

 private:
  // The start may come in more than one piece.
  void check_start(std::string_view piece) {
    if (start_.size() == BYTE_ORDER_MARK.size()) return;
    start_ += piece.substr(0, BYTE_ORDER_MARK.size() - start_.size());
    if (start_ == BYTE_ORDER_MARK) throw Error("syntax error at byte 1");
  }

  const NextPiece& next_;
  std::string start_;
};

}  // namespace

Json parse_json_pieces(const NextPiece& next, RepeatedKeys* repeated) {
  PieceBuffer buffer(next);
  // The parser reads the buffer itself, so that what the buffer throws reaches the caller as it was.
  std::istream input(&buffer);
  Builder builder(std::nullopt, repeated);
  Json::sax_parse(input, &builder);
  return builder.take();
}

Json parse_json(std::string_view text, RepeatedKeys* repeated) {
  return parse_document(text, {text}, repeated);
}

void check_json(std::string_view text) {
  Checker checker({text});
  parse_events(text, {text}, checker);
}

Json parse_lenient_json(std::string_view text, RepeatedKeys* repeated) {
  const auto escaped = escape_raw_controls(text);
  if (!escaped) return parse_json(text, repeated);
  return parse_document(*escaped, {.text = text, .escaped = true}, repeated);
}

const Json& member(const Json& value, std::string_view key) {
  static const Json absent;
  const auto found = value.find(key);
  return found == value.end() ? absent : *found;
}

const Json::array_t& elements(const Json& value) {
  static const Json::array_t none;
  return value.is_array() ? value.get_ref<const Json::array_t&>() : none;
}

std::optional<std::string> as_text(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<bool> as_bool(const Json& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

std::optional<uint64_t> as_unsigned(const Json& value) {
  if (value.is_number_unsigned() || as_signed(value) >= 0) return value.get<uint64_t>();
  return std::nullopt;
}

std::optional<int64_t> as_signed(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return std::nullopt;
  return value.get<int64_t>();
}

std::optional<double> as_number(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  return value.get<double>();
}

}  // namespace orvel
