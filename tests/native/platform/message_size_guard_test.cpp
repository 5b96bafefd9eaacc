/*
 * Checks a guard that adds up the announced lengths of a WebSocket message's fragments and refuses
 * the stream once they pass a limit. The tests build frames, join them into one stream and feed it
 * in pieces of several sizes, since a read may end in the middle of a header.
 */
#include "platform/linux/message_size_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel {
namespace {

// Above 65535, so a single frame at the limit needs the eight-byte length, while the fragments of
// 40000 use the two-byte one.
constexpr uint64_t LIMIT = 70000;

enum Opcode : uint8_t { CONTINUATION = 0x0, TEXT = 0x1, PING = 0x9 };

// A frame's header as a server sends it (unmasked), or masked when `masked`.
std::vector<std::byte> header(Opcode opcode, bool final, uint64_t length, bool masked = false) {
  std::vector<std::byte> bytes{std::byte(opcode | (final ? 0x80 : 0))};
  const auto mask = std::byte(masked ? 0x80 : 0);
  // The length takes the shortest of three forms, high byte first: 40000 is 0x9C40 and becomes
  // 126, 0x9C, 0x40.
  if (length < 126) {
    bytes.push_back(std::byte(length) | mask);
  } else if (length <= 0xffff) {
    bytes.push_back(std::byte{126} | mask);
    for (int shift = 8; shift >= 0; shift -= 8)
      bytes.push_back(std::byte(length >> shift));
  } else {
    bytes.push_back(std::byte{127} | mask);
    for (int shift = 56; shift >= 0; shift -= 8)
      bytes.push_back(std::byte(length >> shift));
  }
  // The masking key follows the length. A guard that didn't skip it would look for the next header
  // four bytes too early.
  if (masked) bytes.insert(bytes.end(), 4, std::byte{0x5a});
  return bytes;
}

std::vector<std::byte> frame(Opcode opcode, bool final, uint64_t length, bool masked = false) {
  auto bytes = header(opcode, final, length, masked);
  bytes.insert(bytes.end(), length, std::byte{'x'});
  return bytes;
}

using Frames = std::vector<std::vector<std::byte>>;

std::vector<std::byte> joined(const Frames& frames) {
  std::vector<std::byte> stream;
  for (const auto& each : frames)
    stream.insert(stream.end(), each.begin(), each.end());
  return stream;
}

// Feeds the stream in pieces of `piece` bytes, as reads would bring it.
bool accepts(const std::vector<std::byte>& stream, size_t piece) {
  MessageSizeGuard guard(LIMIT);
  bool accepted = true;
  for (size_t start = 0; start < stream.size() && accepted; start += piece) {
    accepted = guard.take(std::span(stream).subspan(start, std::min(piece, stream.size() - start)));
  }
  return accepted;
}

struct Case {
  std::string name;
  Frames frames;
  bool accepted;
};

TEST(MessageSizeGuard, CountsTheFragmentsOfOneMessageOnly) {
  // 40000 + 100 + 29900 is exactly 70000, so the pings between must not count, and one byte more
  // is refused. Adding UINT64_MAX to a running sum could wrap around to a small number. In the
  // last case the first message ends at 60000 and the count restarts; 50000 and an announced 30000
  // then fail on the header alone.
  const std::vector<Case> cases{
      {"messages each at the limit", {frame(TEXT, true, LIMIT), frame(TEXT, true, LIMIT)}, true},
      {"one frame past it", {frame(TEXT, true, LIMIT + 1)}, false},
      {"fragments at the limit, with pings between",
       {frame(TEXT, false, 40000), frame(PING, true, 125), frame(CONTINUATION, false, 100), frame(PING, true, 4),
        frame(CONTINUATION, true, LIMIT - 40100)},
       true},
      {"fragments past it",
       {frame(TEXT, false, 40000), frame(CONTINUATION, false, 100), frame(CONTINUATION, true, LIMIT - 40099)},
       false},
      {"a masked frame past it", {frame(TEXT, false, 60000, true), frame(CONTINUATION, true, 20000, true)}, false},
      {"a length the size of the stream's whole range", {header(TEXT, false, UINT64_MAX)}, false},
      {"a fragment past it after finished messages",
       {frame(TEXT, false, 30000), frame(CONTINUATION, true, 30000), frame(TEXT, false, 50000),
        header(CONTINUATION, false, 30000)},
       false},
  };
  for (const auto& [name, frames, accepted] : cases) {
    // Pieces of one byte split every header, and the last size brings the whole stream at once.
    for (const size_t piece : {size_t{1}, size_t{3}, size_t{4096}, joined(frames).size()}) {
      EXPECT_EQ(accepts(joined(frames), piece), accepted) << name << ", read in pieces of " << piece;
    }
  }
}

}  // namespace
}  // namespace orvel
