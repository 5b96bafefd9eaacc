#include "logs/console_event.h"

#include "base/calendar.h"
#include "base/text.h"
#include "base/unicode.h"

namespace orvel {
namespace {

constexpr std::string_view MESSAGE_ELEMENT = "log4j:Message";
constexpr std::string_view THROWABLE_ELEMENT = "log4j:Throwable";
constexpr std::string_view XML_SPACE = " \t\r\n";
// The last millisecond of the year 9999: later times are no times of day that the calendar can write.
constexpr int64_t LATEST_TIMESTAMP = 253'402'300'799'999;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr size_t MAX_NAME_BYTES = 64;

std::string_view skip_space(std::string_view text) {
  return trim_start_of(text, XML_SPACE);
}

// Moves `text` past `token` when it starts with it.
bool take(std::string_view& text, std::string_view token) {
  if (!text.starts_with(token)) return false;
  text.remove_prefix(token.size());
  return true;
}

// What comes before `token`, and `text` past it; nothing when the token never comes.
std::optional<std::string_view> take_until(std::string_view& text, std::string_view token) {
  const auto end = text.find(token);
  if (end == text.npos) return std::nullopt;
  const auto before = text.substr(0, end);
  text.remove_prefix(end + token.size());
  return before;
}

bool is_allowed_code_point(uint32_t code) {
  return code != 0 && code <= LAST_CODE_POINT && (code < 0xD800 || code > 0xDFFF);
}

std::optional<std::string> numeric_entity(std::string_view digits) {
  const bool hex = digits.starts_with('x');
  if (hex) digits.remove_prefix(1);
  const bool well_formed = hex ? is_hex(digits, digits.size()) : is_digits(digits);
  if (!well_formed || digits.empty() || digits.size() > 8) return std::nullopt;
  const auto code = static_cast<uint32_t>(std::stoul(std::string(digits), nullptr, hex ? 16 : 10));
  if (!is_allowed_code_point(code)) return std::nullopt;
  return encode_utf8(std::u32string(1, static_cast<char32_t>(code)));
}

std::optional<std::string> entity(std::string_view name) {
  if (name == "lt") return "<";
  if (name == "gt") return ">";
  if (name == "amp") return "&";
  if (name == "quot") return "\"";
  if (name == "apos") return "'";
  if (name.starts_with('#')) return numeric_entity(name.substr(1));
  return std::nullopt;
}

// Appends the text that `raw` stands for, its entities decoded; false on a stray "&" or "<".
bool append_decoded(std::string& out, std::string_view raw) {
  while (!raw.empty()) {
    const auto special = raw.find_first_of("&<");
    out += raw.substr(0, special);
    if (special == raw.npos) return true;
    if (raw[special] == '<') return false;
    raw.remove_prefix(special + 1);
    const auto name = take_until(raw, ";");
    const auto decoded = name ? entity(*name) : std::nullopt;
    if (!decoded) return false;
    out += *decoded;
  }
  return true;
}

struct Attribute {
  std::string_view name;
  std::string value;
};

// One `name="value"` of an opening tag, and `tag` past it.
std::optional<Attribute> take_attribute(std::string_view& tag) {
  const auto name = take_until(tag, "=");
  if (!name || !is_word(trim_end_of(*name, XML_SPACE), 1, MAX_NAME_BYTES, ":_-.")) return std::nullopt;
  tag = skip_space(tag);
  if (tag.empty() || (tag.front() != '"' && tag.front() != '\'')) return std::nullopt;
  const std::string quote(1, tag.front());
  tag.remove_prefix(1);
  const auto raw = take_until(tag, quote);
  Attribute attribute{.name = trim_end_of(*name, XML_SPACE)};
  if (!raw || !append_decoded(attribute.value, *raw)) return std::nullopt;
  return attribute;
}

bool take_timestamp(ConsoleEvent& event, std::string_view value) {
  const auto timestamp = is_digits(value) ? parse_number<int64_t>(value) : std::nullopt;
  if (!timestamp || *timestamp > LATEST_TIMESTAMP) return false;
  event.timestamp = *timestamp;
  return true;
}

// The attributes that the log's line shows. Each is needed.
struct EventAttributes {
  std::optional<std::string> timestamp;
  std::optional<std::string> level;
  std::optional<std::string> thread;
  std::string logger;

  void keep(Attribute attribute) {
    if (attribute.name == "logger") logger = std::move(attribute.value);
    if (attribute.name == "timestamp") timestamp = std::move(attribute.value);
    if (attribute.name == "level") level = std::move(attribute.value);
    if (attribute.name == "thread") thread = std::move(attribute.value);
  }
};

// The attributes of the opening tag, and `xml` past it.
bool take_opening(std::string_view& xml, ConsoleEvent& event) {
  if (!take(xml, EVENT_OPENING) || skip_space(xml).size() == xml.size()) return false;
  EventAttributes attributes;
  while (!take(xml = skip_space(xml), ">")) {
    auto attribute = take_attribute(xml);
    if (!attribute) return false;
    attributes.keep(std::move(*attribute));
  }
  if (!attributes.timestamp || !attributes.level || !attributes.thread) return false;
  event.level = std::move(*attributes.level);
  event.thread = std::move(*attributes.thread);
  event.logger = std::move(attributes.logger);
  return take_timestamp(event, *attributes.timestamp);
}

// The text of an element whose opening tag has been taken: character data and text, up to its closing tag.
bool take_content(std::string_view& xml, std::string_view element, std::string& out) {
  const auto closing = fmt::format("</{}>", element);
  while (!take(xml, closing)) {
    if (take(xml, CDATA_OPENING)) {
      const auto data = take_until(xml, CDATA_CLOSING);
      if (!data) return false;
      out += *data;
      continue;
    }
    const auto markup = xml.find('<');
    if (markup == 0 || markup == xml.npos || !append_decoded(out, xml.substr(0, markup))) return false;
    xml.remove_prefix(markup);
  }
  return true;
}

// Passes over a tag of an element that the log's lines do not show, such as the properties; false when it never ends.
bool skip_markup(std::string_view& xml) {
  if (take(xml, CDATA_OPENING)) return take_until(xml, CDATA_CLOSING).has_value();
  if (take(xml, COMMENT_OPENING)) return take_until(xml, COMMENT_CLOSING).has_value();
  xml.remove_prefix(1);
  while (!xml.empty()) {
    const auto stop = xml.find_first_of("\"'>");
    if (stop == xml.npos) return false;
    const auto quote = std::string(1, xml[stop]);
    xml.remove_prefix(stop + 1);
    if (quote == ">") return true;
    if (!take_until(xml, quote)) return false;
  }
  return false;
}

bool take_child(std::string_view& xml, ConsoleEvent& event) {
  if (take(xml, fmt::format("<{}>", MESSAGE_ELEMENT))) return take_content(xml, MESSAGE_ELEMENT, event.message);
  if (take(xml, fmt::format("<{}>", THROWABLE_ELEMENT))) return take_content(xml, THROWABLE_ELEMENT, event.throwable);
  return skip_markup(xml);
}

// Everything up to the closing tag, which is taken too.
bool take_children(std::string_view& xml, ConsoleEvent& event) {
  while (true) {
    const auto markup = xml.find('<');
    if (markup == xml.npos) return false;
    xml.remove_prefix(markup);
    if (take(xml, EVENT_CLOSING)) return true;
    if (!take_child(xml, event)) return false;
  }
}

}  // namespace

std::optional<ConsoleEvent> parse_console_event(std::string_view xml) {
  ConsoleEvent event;
  xml = skip_space(xml);
  if (!take_opening(xml, event) || !take_children(xml, event) || !skip_space(xml).empty()) return std::nullopt;
  return event;
}

std::string event_log_text(const ConsoleEvent& event) {
  auto text = fmt::format("[{}] [{}/{}]: {}", local_time(event.timestamp).format("%H:%M:%S"), event.thread, event.level,
                          event.message);
  const auto throwable = trim_end_of(event.throwable, XML_SPACE);
  if (!throwable.empty()) text += fmt::format("\n{}", throwable);
  return text;
}

}  // namespace orvel
