/*
 * Feeds a parser the pieces of one line from a locked queue, taking each out first so that parsing
 * runs without the lock. A line break ends a document. `in_line_` tells whether part of a line has
 * been given out, and so whether a drop or a failed parse leaves anything to clear up.
 */
#include "base/piece_queue.h"

#include "base/error.h"

namespace orvel {

void PieceQueue::add(std::string piece) {
  const std::lock_guard lock(mutex_);
  queue_.emplace_back(std::move(piece));
  arrived_.notify_one();
}

void PieceQueue::drop_unfinished() {
  const std::lock_guard lock(mutex_);
  queue_.emplace_back(std::nullopt);
  arrived_.notify_one();
}

std::optional<Json> PieceQueue::next(std::stop_token stop) {
  try {
    return parse_json_pieces([&] { return next_piece(stop); });
  } catch (const Error&) {
    if (stop.stop_requested()) return std::nullopt;
    // Without this the next call would start in the middle of the failed line.
    skip_rest(stop);
    throw;
  }
}

std::optional<std::string_view> PieceQueue::next_piece(std::stop_token stop) {
  if (offset_ == current_.size() && !take_queued(stop)) return std::nullopt;
  const auto available = std::string_view(current_).substr(offset_);
  const auto piece = available.substr(0, available.find('\n'));
  // For "{}\n[" the first call answers "{}"; the second steps over the break at 2 and ends the
  // document.
  if (piece.empty()) {
    ++offset_;
    in_line_ = false;
    return std::nullopt;
  }
  offset_ += piece.size();
  in_line_ = true;
  return piece;
}

// False once stopped.
bool PieceQueue::take_queued(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    if (!arrived_.wait(lock, stop, [&] { return !queue_.empty(); })) return false;
    auto piece = std::move(queue_.front());
    queue_.pop_front();
    if (piece) {
      current_ = std::move(*piece);
      offset_ = 0;
      // `next_piece` would take an empty piece for the end of a line.
      if (!current_.empty()) return true;
    } else if (std::exchange(in_line_, false)) {
      current_.clear();
      offset_ = 0;
      throw Error("the line was dropped before its end");
    }
  }
}

void PieceQueue::skip_rest(std::stop_token stop) {
  while (in_line_ && next_piece(stop)) {
  }
}

}  // namespace orvel
