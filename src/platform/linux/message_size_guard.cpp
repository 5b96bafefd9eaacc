/*
 * Walks the stream as a state machine with two states: inside a payload, whose bytes are skipped
 * by count, or inside a header, whose bytes are gathered until `start_frame` can read the length.
 * The state lives between calls, so a chunk may end anywhere, even in the middle of a header.
 */
#include "platform/linux/message_size_guard.h"

#include <algorithm>

namespace orvel {
namespace {

constexpr auto FINAL_BIT = std::byte{0x80};
constexpr auto CONTROL_BIT = std::byte{0x08};
constexpr auto MASK_BIT = std::byte{0x80};
constexpr auto LENGTH_BITS = std::byte{0x7f};
constexpr uint8_t SIXTEEN_BIT_LENGTH = 126;
constexpr uint8_t SIXTY_FOUR_BIT_LENGTH = 127;
constexpr size_t MASK_SIZE = 4;

uint8_t short_length(std::byte second) {
  return std::to_integer<uint8_t>(second & LENGTH_BITS);
}

size_t extended_length_size(std::byte second) {
  switch (short_length(second)) {
    case SIXTEEN_BIT_LENGTH:
      return 2;
    case SIXTY_FOUR_BIT_LENGTH:
      return 8;
    default:
      return 0;
  }
}

// Big-endian, as the frame carries it.
uint64_t payload_length(std::span<const std::byte> header) {
  const auto size = extended_length_size(header[1]);
  if (size == 0) return short_length(header[1]);
  uint64_t length = 0;
  for (const auto byte : header.subspan(2, size))
    length = (length << 8) | std::to_integer<uint64_t>(byte);
  return length;
}

}  // namespace

bool MessageSizeGuard::take(std::span<const std::byte> bytes) {
  while (!bytes.empty() && !has_overflowed_) {
    if (payload_left_ > 0) {
      const auto skipped = std::min<uint64_t>(payload_left_, bytes.size());
      payload_left_ -= skipped;
      bytes = bytes.subspan(skipped);
    } else {
      bytes = bytes.subspan(take_header(bytes));
    }
  }
  return !has_overflowed_;
}

size_t MessageSizeGuard::take_header(std::span<const std::byte> bytes) {
  size_t taken = 0;
  // The size is asked for again at each byte because it grows once the second is in: 0xfe there
  // means 2 + 2 + 4 = 8 bytes. The largest, 2 + 8 + 4 = 14, just fits `header_`.
  while (taken < bytes.size() && header_taken_ < header_size()) {
    header_[header_taken_++] = bytes[taken++];
  }
  if (header_taken_ == header_size()) start_frame();
  return taken;
}

// Two until the second byte tells the rest.
size_t MessageSizeGuard::header_size() const {
  if (header_taken_ < 2) return 2;
  const auto mask = (header_[1] & MASK_BIT) != std::byte{0} ? MASK_SIZE : 0;
  return 2 + extended_length_size(header_[1]) + mask;
}

void MessageSizeGuard::start_frame() {
  header_taken_ = 0;
  payload_left_ = payload_length(header_);
  // The payload is still skipped, but the message around it keeps its count.
  if ((header_[0] & CONTROL_BIT) != std::byte{0}) return;
  // Subtracting cannot wrap, as the count never exceeds the limit, whereas adding a huge length
  // could. With a limit of 100 and 60 counted, 40 more fit and 41 overflow.
  if (payload_left_ > max_message_bytes_ - message_bytes_) {
    has_overflowed_ = true;
    return;
  }
  message_bytes_ += payload_left_;
  if ((header_[0] & FINAL_BIT) != std::byte{0}) message_bytes_ = 0;
}

}  // namespace orvel
