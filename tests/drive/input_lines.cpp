/*
 * Reads the standard input through one fixed buffer, where `start_` to `end_` is what has not been
 * handed out yet.
 */
#include "drive/input_lines.h"

#include <unistd.h>

#include <cerrno>

namespace orvel {

bool InputLines::next_line() {
  while (fill()) {
    if (buffer_[start_] != '\n') return in_line_ = true;
    ++start_;
  }
  return false;
}

// The view points into the buffer, so it holds only until the next call that may refill it.
std::optional<std::string_view> InputLines::piece() {
  if (in_line_ && !fill()) in_line_ = false;
  if (!in_line_) return std::nullopt;
  const std::string_view available(buffer_.data() + start_, end_ - start_);
  const auto line_end = available.find('\n');
  // The newline stays behind after the last piece, and the next call ends the line here.
  if (line_end == 0) {
    ++start_;
    in_line_ = false;
    return std::nullopt;
  }
  const auto piece = available.substr(0, line_end);
  start_ += piece.size();
  return piece;
}

void InputLines::skip_rest() {
  while (piece()) {
  }
}

bool InputLines::fill() {
  if (start_ < end_) return true;
  ssize_t count = 0;
  // A read broken off by a signal is tried again; other errors count as the end of the input.
  do {
    count = ::read(STDIN_FILENO, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  start_ = 0;
  end_ = count > 0 ? static_cast<size_t>(count) : 0;
  return count > 0;
}

}  // namespace orvel
