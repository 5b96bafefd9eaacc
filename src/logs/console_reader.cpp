#include "logs/console_reader.h"

#include "base/text.h"
#include "logs/console_event.h"

namespace orvel {
namespace {

constexpr std::string_view LINE_SPACE = " \t\r";

bool opens_event(std::string_view line) {
  const auto rest = strip_prefix(trim_start_of(line, LINE_SPACE), EVENT_OPENING);
  return rest && (rest->starts_with(' ') || rest->starts_with('\t'));
}

// Only the first line of `text` may begin a message, and only when `first_begins` says so.
void pass_lines(std::string_view text, bool first_begins, const ConsoleLineSink& take_line,
                std::string_view logger = {}) {
  bool begins = first_begins;
  for (const auto line : split(text, '\n')) {
    take_line({.text = line, .begins_message = begins, .logger = logger});
    begins = false;
  }
}

// Each line of an event's buffer ends with its line feed.
std::string_view without_last_line_feed(std::string_view lines) {
  return lines.substr(0, lines.size() - 1);
}

}  // namespace

void ConsoleReader::read(std::string_view bytes, const ConsoleLineSink& take_line) {
  while (!bytes.empty()) {
    const auto end = bytes.find('\n');
    const auto piece = bytes.substr(0, end);
    const bool cut = pending_.size() + piece.size() > MAX_CONSOLE_EVENT_BYTES;
    if (!cut && end == bytes.npos) {
      pending_ += piece;
      return;
    }
    const auto taken = cut ? MAX_CONSOLE_EVENT_BYTES - pending_.size() : piece.size();
    pending_ += piece.substr(0, taken);
    bytes.remove_prefix(cut ? taken : end + 1);
    take_raw_line(pending_, std::exchange(line_continues_, cut), take_line);
    pending_.clear();
  }
}

void ConsoleReader::finish(const ConsoleLineSink& take_line) {
  if (!pending_.empty()) take_raw_line(std::exchange(pending_, {}), std::exchange(line_continues_, false), take_line);
  if (!event_.empty()) pass_event_as_text(take_line);
  passing_event_ = false;
}

void ConsoleReader::take_raw_line(std::string_view line, bool continues, const ConsoleLineSink& take_line) {
  if (passing_event_) return pass_overlong_event_line(line, take_line);
  if (!event_.empty() || (!continues && opens_event(line))) return take_event_line(line, take_line);
  take_line({.text = line, .begins_message = !continues});
}

void ConsoleReader::take_event_line(std::string_view line, const ConsoleLineSink& take_line) {
  if (event_.empty()) markup_ = Markup::text;
  const auto line_end = find_event_end(line);
  const auto line_start = event_.size();
  event_ += line;
  event_ += '\n';
  if (line_end != line.npos) return take_event(line_start + line_end, take_line);
  if (event_.size() <= MAX_CONSOLE_EVENT_BYTES) return;
  pass_event_as_text(take_line);
  passing_event_ = true;
}

void ConsoleReader::pass_overlong_event_line(std::string_view line, const ConsoleLineSink& take_line) {
  if (find_event_end(line) != line.npos) passing_event_ = false;
  take_line({.text = line, .begins_message = false});
}

// Follows the markup from where the last line left it, so that a closing tag inside character data, a comment or an
// attribute does not count.
size_t ConsoleReader::find_event_end(std::string_view line) {
  for (size_t at = 0; at < line.size(); ++at) {
    const auto rest = line.substr(at);
    const auto skip_past = [&](std::string_view token) { at += token.size() - 1; };
    switch (markup_) {
      case Markup::text:
        if (rest.starts_with(EVENT_CLOSING)) return at + EVENT_CLOSING.size();
        if (rest.starts_with(CDATA_OPENING)) {
          markup_ = Markup::character_data;
          skip_past(CDATA_OPENING);
        } else if (rest.starts_with(COMMENT_OPENING)) {
          markup_ = Markup::comment;
          skip_past(COMMENT_OPENING);
        } else if (rest.front() == '<') {
          markup_ = Markup::tag;
        }
        break;
      case Markup::tag:
        if (rest.front() == '\'') markup_ = Markup::single_quoted;
        if (rest.front() == '"') markup_ = Markup::double_quoted;
        if (rest.front() == '>') markup_ = Markup::text;
        break;
      case Markup::single_quoted:
        if (rest.front() == '\'') markup_ = Markup::tag;
        break;
      case Markup::double_quoted:
        if (rest.front() == '"') markup_ = Markup::tag;
        break;
      case Markup::character_data:
        if (rest.starts_with(CDATA_CLOSING)) {
          markup_ = Markup::text;
          skip_past(CDATA_CLOSING);
        }
        break;
      case Markup::comment:
        if (rest.starts_with(COMMENT_CLOSING)) {
          markup_ = Markup::text;
          skip_past(COMMENT_CLOSING);
        }
        break;
    }
  }
  return line.npos;
}

// `end` is where the closing tag ends in `event_`. What follows it on its line may open the next event.
void ConsoleReader::take_event(size_t end, const ConsoleLineSink& take_line) {
  const auto event = parse_console_event(std::string_view(event_).substr(0, end));
  if (!event) return pass_event_as_text(take_line);
  const std::string rest(without_last_line_feed(std::string_view(event_).substr(end)));
  event_.clear();
  pass_lines(event_log_text(*event), true, take_line, event->logger);
  if (!trim_start_of(rest, LINE_SPACE).empty()) take_raw_line(rest, false, take_line);
}

void ConsoleReader::pass_event_as_text(const ConsoleLineSink& take_line) {
  const auto lines = std::exchange(event_, {});
  pass_lines(without_last_line_feed(lines), false, take_line);
}

std::string console_log_text(std::string_view output) {
  std::string text;
  const auto add = [&](const ConsoleLine& line) {
    text += line.text;
    text += '\n';
  };
  ConsoleReader reader;
  reader.read(output, add);
  reader.finish(add);
  if (!output.ends_with('\n') && text.ends_with('\n')) text.pop_back();
  return text;
}

std::string_view without_cut_event(std::string_view tail) {
  const auto closing = tail.find(EVENT_CLOSING);
  if (closing == tail.npos || tail.find(EVENT_OPENING) < closing) return tail;
  const auto line_end = tail.find('\n', closing);
  return line_end == tail.npos ? std::string_view() : tail.substr(line_end + 1);
}

}  // namespace orvel
