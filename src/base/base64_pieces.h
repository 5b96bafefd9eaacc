// A file's content in base64, as one text or as a list of pieces, so that no text that the parser reads is as long as
// a large file. Each piece is whole base64 on its own: its length divides by four, and only the last may be padded.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_reader.h"

namespace orvel {

class Base64Pieces {
 public:
  Base64Pieces() = default;
  // A plain text is one piece, as older pages and other callers send it.
  Base64Pieces(std::string text);  // NOLINT(google-explicit-constructor)
  explicit Base64Pieces(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}

  // A text or a list of texts.
  static Base64Pieces read_json(const JsonReader& reader);

  // The length of all pieces together.
  uint64_t encoded_size() const;

  // Hands the bytes of each piece to `sink` in order, and lets go of each piece once decoded. False, and stops, at a
  // piece that is not strict base64 or is padded before the end, or once more than `limit` bytes have come. Every
  // piece is let go either way.
  bool decode(uint64_t limit, const std::function<void(std::string_view)>& sink);

 private:
  std::vector<std::string> pieces_;
};

}  // namespace orvel
