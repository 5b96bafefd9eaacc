// What a picture's header says of its size, so that a picture too large to decode is refused before anything tries.
// A page decodes a picture whole, at four bytes a pixel, whatever the size of the file that holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvel {

// A 4K screenshot fits. A picture of this size takes 64 MiB once decoded.
inline constexpr uint64_t MAX_PICTURE_PIXELS = 4096 * 4096;

struct PictureSize {
  uint64_t width = 0;
  uint64_t height = 0;

  bool operator==(const PictureSize&) const = default;
};

// Of a PNG, GIF, JPEG or WebP; nothing for other bytes, or a header cut short. Of an animation, the largest frame.
std::optional<PictureSize> picture_size(std::string_view bytes);

// "image/png" and the like, by the bytes' own signature; nothing for bytes of any other kind.
std::optional<std::string_view> picture_mime_type(std::string_view bytes);

// Whether the pages may be given these bytes as a picture: of a kind above, and of at most `MAX_PICTURE_PIXELS`.
bool is_showable_picture(std::string_view bytes);

}  // namespace orvel
