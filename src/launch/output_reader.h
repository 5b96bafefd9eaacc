// Follows a running game's output log, line by line, as the game's own log file shows it.
#pragma once

#include <string>
#include <vector>

#include "logs/console_reader.h"
#include "platform/file.h"

namespace orvel {

// A line that begins a message of the game, kept beyond the reading of its bytes.
struct GameLine {
  std::string text;
  std::string logger;

  ConsoleLine view() const { return {.text = text, .logger = logger}; }
};

class GameOutputReader {
 public:
  explicit GameOutputReader(const Path& log) : file_(File::open(log)) {}

  // The lines that the next 64 KiB complete, without their line feeds. Those too long for a tag line, those that are no
  // UTF-8, and those that begin no message of the game are skipped.
  std::vector<GameLine> read_lines();

 private:
  File file_;
  ConsoleReader console_;
};

}  // namespace orvel
