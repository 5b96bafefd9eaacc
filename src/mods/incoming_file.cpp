#include "mods/incoming_file.h"

namespace orvel {

std::optional<StagedFile> IncomingFile::stage(const Path& folder, uint64_t limit) {
  auto pieces = std::exchange(data_base64, {});
  if (size == 0 || size > limit) return std::nullopt;
  // Checked before decoding, so that a false size cannot make us write more than the limit.
  const uint64_t encoded_size = (size + 2) / 3 * 4;
  if (pieces.encoded_size() != encoded_size) return std::nullopt;
  StagedFile staged(folder / name);
  uint64_t written = 0;
  const bool decoded = pieces.decode(size, [&](std::string_view bytes) {
    staged.write(bytes);
    written += bytes.size();
  });
  if (!decoded || written != size) return std::nullopt;
  return staged;
}

}  // namespace orvel
