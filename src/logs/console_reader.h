// Reads the game's standard output as the game's own log file shows it. Once its logging configuration names an XML
// layout, the game writes each event as several lines of markup; plain lines still come before logging starts and
// from games that keep the plain layout.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvel {

// An event that grows past this without its closing tag passes as text, so that the memory stays bounded. So does a
// line that grows past it without a line feed, in pieces of this size.
inline constexpr size_t MAX_CONSOLE_EVENT_BYTES = 1 << 20;

struct ConsoleLine {
  // Without its line feed.
  std::string_view text;
  // False for what follows the first line of an event's message, its stack trace, the lines of an event that passes
  // as text, and the later pieces of an overlong line. Outside text such as chat may hold line breaks, and none of
  // these lines is one that the game began.
  bool begins_message = true;
  // The logger that named the line's event; empty for lines of the plain layout.
  std::string_view logger;
};

using ConsoleLineSink = std::function<void(const ConsoleLine& line)>;

class ConsoleReader {
 public:
  // Hands on each line that the next bytes complete: an event as "[HH:mm:ss] [thread/LEVEL]: message" in local time
  // and the lines of its stack trace, any other line unchanged.
  void read(std::string_view bytes, const ConsoleLineSink& take_line);

  // Hands on what the output left unfinished at its end, such as an event cut off by a kill, as text.
  void finish(const ConsoleLineSink& take_line);

 private:
  enum class Markup { text, tag, single_quoted, double_quoted, character_data, comment };

  void take_raw_line(std::string_view line, bool continues, const ConsoleLineSink& take_line);
  void take_event_line(std::string_view line, const ConsoleLineSink& take_line);
  void pass_overlong_event_line(std::string_view line, const ConsoleLineSink& take_line);
  size_t find_event_end(std::string_view line);
  void take_event(size_t end, const ConsoleLineSink& take_line);
  void pass_event_as_text(const ConsoleLineSink& take_line);

  // The start of a line whose line feed has not come yet.
  std::string pending_;
  // True once the bound has cut the line that is pending.
  bool line_continues_ = false;
  // The lines of an event whose closing tag has not come yet, each with its line feed.
  std::string event_;
  // True while the rest of an event that passed its bound passes as text, up to its closing tag.
  bool passing_event_ = false;
  // Where in the event's markup its last line ended.
  Markup markup_ = Markup::text;
};

// A whole text of the game's output as its log file shows it. The last line keeps its line feed, or lack of one.
std::string console_log_text(std::string_view output);

// A tail whose start was cut off may begin inside an event: without the rest of that event, it holds whole lines.
std::string_view without_cut_event(std::string_view tail);

}  // namespace orvel
