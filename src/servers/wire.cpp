/*
 * Turns numbers into big-endian bytes and back, and hands out views of a buffer that has to
 * outlive them.
 */
#include "servers/wire.h"

#include "base/error.h"

namespace orvel {

std::string big_endian(uint64_t number, size_t width) {
  std::string bytes;
  // With a width of 2, 25565 gives 0x63 and then 0xDD.
  while (width-- > 0)
    bytes += static_cast<char>(number >> (8 * width));
  return bytes;
}

std::string_view WireReader::take(size_t count) {
  // Failing before `rest_` changes leaves the reader where it was.
  if (count > rest_.size()) throw Error("unexpected end of file");
  const auto taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

uint64_t WireReader::big_endian(size_t width) {
  uint64_t number = 0;
  for (const unsigned char byte : take(width))
    number = number << 8 | byte;
  return number;
}

}  // namespace orvel
