// Small real pictures, for code that passes on only the pictures that the pages can show.
#pragma once

#include <zlib.h>

#include <string>

#include "io/png.h"

namespace orvel {

// One grey pixel, then as many bytes that no reader of its header looks at.
inline std::string small_png(size_t padding = 0) {
  return encode_png({.header = {.width = 1, .height = 1}, .rgba = std::string(4, '\x80')}) + std::string(padding, 'x');
}

// The same pixel under a header that declares another size, with its checksum made anew.
inline std::string png_declaring_size(uint32_t width, uint32_t height) {
  constexpr size_t HEADER_CHUNK = 12;
  constexpr size_t HEADER_LENGTH = 17;
  const auto big_endian = [](uint32_t number) {
    return std::string{static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
                       static_cast<char>(number)};
  };
  auto png = small_png();
  png.replace(HEADER_CHUNK + 4, 8, big_endian(width) + big_endian(height));
  const auto* const chunk = reinterpret_cast<const Bytef*>(png.data() + HEADER_CHUNK);
  png.replace(HEADER_CHUNK + HEADER_LENGTH, 4, big_endian(crc32(0, chunk, HEADER_LENGTH)));
  return png;
}

}  // namespace orvel
