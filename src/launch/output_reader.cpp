#include "launch/output_reader.h"

#include <array>

#include "base/unicode.h"
#include "logs/log_tags.h"

namespace orvel {
namespace {

constexpr size_t BYTES_PER_PASS = 64 * 1024;

// A tag line begins a message the game wrote, and fits its bound with its line feed.
bool may_be_tag_line(const ConsoleLine& line) {
  return line.begins_message && line.text.size() < MAX_TAG_LINE_BYTES && is_valid_utf8(line.text);
}

}  // namespace

std::vector<GameLine> GameOutputReader::read_lines() {
  std::array<char, BYTES_PER_PASS> buffer;
  const std::string_view unread(buffer.data(), file_.read(buffer));
  std::vector<GameLine> lines;
  console_.read(unread, [&](const ConsoleLine& line) {
    if (may_be_tag_line(line)) lines.push_back({.text = std::string(line.text), .logger = std::string(line.logger)});
  });
  return lines;
}

}  // namespace orvel
