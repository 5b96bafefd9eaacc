// Lines of JSON that arrive in pieces on one thread and are parsed on another, a document a line. A line is never
// held whole: each piece is let go once parsed, so that a document which carries whole files is held once.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "base/json.h"

namespace orvel {

class PieceQueue {
 public:
  void add(std::string piece);
  // Drops what has come of an unfinished line; the next line starts afresh.
  void drop_unfinished();

  // Waits for the next line and parses it. Fails for one that is not JSON or was dropped; nothing once stopped.
  std::optional<Json> next(std::stop_token stop);

 private:
  std::optional<std::string_view> next_piece(std::stop_token stop);
  bool take_queued(std::stop_token stop);
  void skip_rest(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any arrived_;
  // Nothing marks a drop.
  std::deque<std::optional<std::string>> queue_;
  // Touched only by the thread that parses.
  std::string current_;
  size_t offset_ = 0;
  bool in_line_ = false;
};

}  // namespace orvel
