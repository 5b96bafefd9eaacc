#include "launch/output_reader.h"

#include <array>

#include "base/unicode.h"
#include "logs/log_tags.h"

namespace orvel {
namespace {

constexpr size_t BYTES_PER_PASS = 64 * 1024;

}  // namespace

std::vector<std::string> GameOutputReader::read_lines() {
  std::array<char, BYTES_PER_PASS> buffer;
  std::string_view unread(buffer.data(), file_.read(buffer));
  std::vector<std::string> lines;
  while (!unread.empty()) {
    const auto line_end = unread.find('\n');
    const auto piece = line_end == unread.npos ? unread : unread.substr(0, line_end + 1);
    take_piece(piece, lines);
    unread.remove_prefix(piece.size());
  }
  return lines;
}

void GameOutputReader::take_piece(std::string_view piece, std::vector<std::string>& lines) {
  if (pending_.size() + piece.size() > MAX_TAG_LINE_BYTES) discarding_ = true;
  if (!discarding_) pending_ += piece;
  if (!piece.ends_with('\n')) return;
  if (!discarding_ && is_valid_utf8(pending_)) lines.push_back(pending_);
  pending_.clear();
  discarding_ = false;
}

}  // namespace orvel
