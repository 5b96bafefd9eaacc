#include "mods/incoming_file.h"

#include "base/encoding.h"

namespace orvel {

std::optional<std::string> IncomingFile::take(uint64_t limit) {
  const auto text = std::exchange(data_base64, {});
  if (size == 0 || size > limit) return std::nullopt;
  // Checked before decoding, so that a false size cannot make us hold more than the limit.
  const uint64_t encoded_size = (size + 2) / 3 * 4;
  if (text.size() != encoded_size) return std::nullopt;
  auto bytes = base64_decode(text);
  if (bytes && bytes->size() != size) return std::nullopt;
  return bytes;
}

}  // namespace orvel
