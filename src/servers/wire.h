// The binary encoding that Minecraft's files and packets have in common.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// The number as `width` bytes, the most significant first.
std::string big_endian(uint64_t number, size_t width);

// Walks through bytes that it does not own, and fails rather than pass their end.
class WireReader {
 public:
  explicit WireReader(std::string_view bytes) : rest_(bytes) {}

  std::string_view take(size_t count);
  uint64_t big_endian(size_t width);
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace orvel
