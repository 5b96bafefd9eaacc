// Follows the frame headers of an incoming WebSocket stream and tells when one message has grown past a limit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orvel {

class MessageSizeGuard {
 public:
  explicit MessageSizeGuard(uint64_t max_message_bytes) : max_message_bytes_(max_message_bytes) {}

  // Takes the next bytes of the stream. False once a message has been announced larger than the limit: its
  // fragments' lengths are counted as their headers arrive, and control frames between them do not count.
  bool take(std::span<const std::byte> bytes);

 private:
  // Answers how many of the bytes belonged to the header.
  size_t take_header(std::span<const std::byte> bytes);
  size_t header_size() const;
  void start_frame();

  const uint64_t max_message_bytes_;
  std::array<std::byte, 14> header_{};
  size_t header_taken_ = 0;
  uint64_t payload_left_ = 0;
  uint64_t message_bytes_ = 0;
  bool has_overflowed_ = false;
};

}  // namespace orvel
