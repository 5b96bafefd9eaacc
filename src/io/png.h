// Decoding PNG images. Failures are bare causes; callers word the sentence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  bool animated = false;
};

struct PngImage {
  PngHeader header;
  // Row by row, four bytes a pixel. Of an animation, the still image.
  std::string rgba;
};

// Reads every chunk before the image data and checks its checksum. Texts and colour profiles are never unpacked.
PngHeader read_png_header(std::string_view bytes);
// An image whose pixels need more than `memory_limit` bytes fails with `std::errc::file_too_large`.
PngImage decode_png(std::string_view bytes, uint64_t memory_limit);

// Without a colour profile or texts.
std::string encode_png(const PngImage& image);

}  // namespace orvel
