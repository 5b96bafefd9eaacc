/*
 * Holds base64 text in pieces and decodes them one at a time, so that the whole content never
 * exists decoded here. Decoding empties the object, so it works once.
 */
#include "base/base64_pieces.h"

#include "base/encoding.h"

namespace orvel {

Base64Pieces::Base64Pieces(std::string text) {
  if (!text.empty()) pieces_.push_back(std::move(text));
}

Base64Pieces Base64Pieces::read_json(const JsonReader& reader) {
  if (reader.value().is_string()) return {reader.read<std::string>()};
  if (!reader.value().is_array()) reader.mismatch("a base64 text or a list of them");
  return Base64Pieces(reader.read<std::vector<std::string>>());
}

uint64_t Base64Pieces::encoded_size() const {
  uint64_t size = 0;
  for (const auto& piece : pieces_)
    size += piece.size();
  return size;
}

bool Base64Pieces::decode(uint64_t limit, const std::function<void(std::string_view)>& sink) {
  auto pieces = std::exchange(pieces_, {});
  uint64_t decoded = 0;
  for (size_t index = 0; index < pieces.size(); ++index) {
    const auto text = std::exchange(pieces[index], {});
    const bool is_last = index + 1 == pieces.size();
    if (!is_last && text.ends_with('=')) return false;
    const auto bytes = base64_decode(text);
    if (!bytes) return false;
    decoded += bytes->size();
    // Tested before the sink is called, so the sink never gets more than the limit: with a limit
    // of 5 and two pieces of 3 bytes, it gets the first and the second fails.
    if (decoded > limit) return false;
    sink(*bytes);
  }
  return true;
}

}  // namespace orvel
