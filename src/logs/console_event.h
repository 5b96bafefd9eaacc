// One event of the game's console when its logging configuration names an XML layout, and the lines that the game's
// own log file shows for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

inline constexpr std::string_view EVENT_OPENING = "<log4j:Event";
inline constexpr std::string_view EVENT_CLOSING = "</log4j:Event>";
inline constexpr std::string_view CDATA_OPENING = "<![CDATA[";
inline constexpr std::string_view CDATA_CLOSING = "]]>";
inline constexpr std::string_view COMMENT_OPENING = "<!--";
inline constexpr std::string_view COMMENT_CLOSING = "-->";

struct ConsoleEvent {
  // Milliseconds since 1970.
  int64_t timestamp = 0;
  // Empty when the event names none.
  std::string logger;
  std::string level;
  std::string thread;
  std::string message;
  // The stack trace of an error; empty for most events.
  std::string throwable;
};

// The event that `xml` holds whole, from its opening tag to its closing one; nothing when it is anything else.
std::optional<ConsoleEvent> parse_console_event(std::string_view xml);

// "[HH:mm:ss] [thread/LEVEL]: message" in local time, then the throwable's lines, as the game's log file has them.
std::string event_log_text(const ConsoleEvent& event);

}  // namespace orvel
