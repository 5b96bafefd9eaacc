#include "logs/log_tags.h"

#include "base/text.h"
#include "base/unicode.h"

namespace orvel {
namespace {

// The game logs what is printed to its standard output as "[STDOUT]: text". Older loaders log it under the logger
// "STDOUT" instead, behind the place it was printed from: "[com.example.Mod:print:42]: text".
constexpr std::string_view STANDARD_OUTPUT_LOGGER = "STDOUT";
constexpr std::string_view STANDARD_OUTPUT_PREFIX = "[STDOUT]: ";
constexpr std::string_view LEVELS[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};

struct Message {
  std::string_view text;
  std::string_view logger;
};

bool take(std::string_view& text, std::string_view token) {
  if (!text.starts_with(token)) return false;
  text.remove_prefix(token.size());
  return true;
}

// What "[name]" holds, with no bracket inside, and `text` past it.
std::optional<std::string_view> take_bracketed(std::string_view& text) {
  const auto end = text.find(']');
  if (!text.starts_with('[') || end == text.npos) return std::nullopt;
  const auto inside = text.substr(1, end - 1);
  if (contains(inside, "[")) return std::nullopt;
  text.remove_prefix(end + 1);
  return inside;
}

bool is_time_of_day(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789:.") == text.npos;
}

bool names_thread_and_level(std::string_view text) {
  const auto parts = rsplit_once(text, "/");
  return parts && !parts->first.empty() && is_one_of(parts->second, LEVELS);
}

// What the game's layout puts before a message: "[12:00:00] [Render thread/INFO]: ", or with the logger as older
// loaders write it, "[12:00:00] [main/INFO] [STDOUT]: ". A line without it is all message, printed before logging
// began.
Message split_header(std::string_view line) {
  auto rest = line;
  const auto time = take_bracketed(rest);
  if (!time || !is_time_of_day(*time) || !take(rest, " ")) return {.text = line};
  const auto thread = take_bracketed(rest);
  if (!thread || !names_thread_and_level(*thread)) return {.text = line};
  std::string_view logger;
  if (rest.starts_with(" [")) {
    rest.remove_prefix(1);
    logger = take_bracketed(rest).value_or("");
  }
  if (!take(rest, ": ")) return {.text = line};
  return {.text = rest, .logger = logger};
}

// Past "[com.example.Mod:print:42]: ", where a loader says who printed.
std::optional<std::string_view> after_printing_place(std::string_view text) {
  const auto place = take_bracketed(text);
  if (!place || place->empty() || place->find(' ') != place->npos) return std::nullopt;
  return strip_prefix(text, ": ");
}

// Where what the game's standard output carried begins in a message.
std::optional<std::string_view> printed_text(const Message& message) {
  if (const auto printed = strip_prefix(message.text, STANDARD_OUTPUT_PREFIX))
    return after_printing_place(*printed).value_or(*printed);
  if (message.logger == STANDARD_OUTPUT_LOGGER) return after_printing_place(message.text);
  return std::nullopt;
}

std::optional<std::string_view> payload_at(std::string_view start, const LogTag& tag) {
  for (const auto name : {tag.current, tag.former}) {
    if (const auto payload = strip_prefix(start, name)) return trim(*payload);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> extract_log_tag(const ConsoleLine& line, const LogTag& tag) {
  if (!line.begins_message || line.text.size() > MAX_TAG_LINE_BYTES || contains(line.text, "[CHAT]"))
    return std::nullopt;
  auto message = split_header(line.text);
  message.text = trim_start(message.text);
  if (!line.logger.empty()) message.logger = line.logger;
  if (const auto payload = payload_at(message.text, tag)) return payload;
  const auto printed = printed_text(message);
  return printed ? payload_at(*printed, tag) : std::nullopt;
}

}  // namespace orvel
