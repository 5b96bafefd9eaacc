// Follows a running game's output log, line by line.
#pragma once

#include <string>
#include <vector>

#include "platform/file.h"

namespace orvel {

class GameOutputReader {
 public:
  explicit GameOutputReader(const Path& log) : file_(File::open(log)) {}

  // The lines that the next 64 KiB complete. Those too long for a tag line, and those that are no UTF-8, are skipped.
  std::vector<std::string> read_lines();

 private:
  void take_piece(std::string_view piece, std::vector<std::string>& lines);

  File file_;
  // The start of a line whose end has not been written yet.
  std::string pending_;
  bool discarding_ = false;
};

}  // namespace orvel
