/*
 * Recognises a picture by its first bytes and reads its size from the headers, without decoding
 * any pixels. A table entry pairs each MIME type with a size function, and the GIF, JPEG and WebP
 * ones walk the bytes through a shared reader that throws at their end. The public functions build
 * on each other: the showable check needs a size, and a size needs a known kind.
 */
#include "io/picture_size.h"

#include <algorithm>

#include "base/error.h"
#include "io/png.h"

namespace orvel {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view GIF_SIGNATURES[] = {"GIF87a", "GIF89a"};
constexpr std::string_view JPEG_START = "\xff\xd8";
constexpr std::string_view RIFF = "RIFF";
constexpr std::string_view WEBP = "WEBP";

// Reads numbers from bytes that it does not own; past their end, every read fails.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

  size_t left() const { return bytes_.size() - at_; }
  void skip(size_t count) {
    // Compared with what is left rather than by adding to `at_`, so a huge count cannot overflow.
    // `at_` thus never passes the end.
    if (count > left()) throw Error("the picture ends early");
    at_ += count;
  }
  uint8_t byte() { return static_cast<uint8_t>(take(1)[0]); }
  uint64_t little_endian(size_t width) { return number(take(width), true); }
  uint64_t big_endian(size_t width) { return number(take(width), false); }
  std::string_view take(size_t count) {
    const auto start = at_;
    // Throws before the view is made, so a view always has the full `count` bytes.
    skip(count);
    return bytes_.substr(start, count);
  }

 private:
  static uint64_t number(std::string_view bytes, bool least_first) {
    uint64_t value = 0;
    for (size_t index = 0; index < bytes.size(); ++index) {
      // The most significant byte is taken first in either order: 01 02 gives 0x0201 when the
      // least comes first, and 0x0102 otherwise.
      const auto digit = static_cast<uint8_t>(bytes[least_first ? bytes.size() - 1 - index : index]);
      value = (value << 8) | digit;
    }
    return value;
  }

  std::string_view bytes_;
  size_t at_ = 0;
};

PictureSize larger_of(PictureSize one, PictureSize other) {
  return {std::max(one.width, other.width), std::max(one.height, other.height)};
}

PictureSize png_size(std::string_view bytes) {
  const auto header = read_png_header(bytes);
  return {header.width, header.height};
}

// GIF's blocks of data, each led by its length, end with an empty one.
void skip_sub_blocks(Bytes& gif) {
  // Each length is a single byte, so long data comes as many blocks of up to 255.
  for (auto length = gif.byte(); length != 0; length = gif.byte())
    gif.skip(length);
}

void skip_colour_table(Bytes& gif, uint8_t flags) {
  constexpr uint8_t HAS_TABLE = 0x80;
  constexpr uint8_t SIZE_BITS = 0x07;
  // The three bits give 2 to 256 colours of three bytes each: flags of 0x87 skip 3 * (2 << 7) =
  // 768 bytes.
  if (flags & HAS_TABLE) gif.skip(3 * (size_t{2} << (flags & SIZE_BITS)));
}

// A frame may lie partly outside the screen that the header declares, and decoders then grow the screen.
PictureSize gif_size(std::string_view bytes) {
  constexpr uint8_t EXTENSION = 0x21;
  constexpr uint8_t FRAME = 0x2c;
  constexpr uint8_t TRAILER = 0x3b;
  Bytes gif(bytes);
  gif.skip(GIF_SIGNATURES[0].size());
  // Braces evaluate from left to right, which the reads here and below rely on: the width is
  // stored before the height.
  PictureSize size{gif.little_endian(2), gif.little_endian(2)};
  const auto flags = gif.byte();
  // The background colour and the aspect ratio, a byte each.
  gif.skip(2);
  skip_colour_table(gif, flags);
  // Goes through all blocks, as any later frame may enlarge the size. Data that stops before the
  // trailer fails in `byte`.
  for (auto block = gif.byte(); block != TRAILER; block = gif.byte()) {
    if (block == EXTENSION) {
      // The label that tells the kind of extension; all kinds are skipped alike.
      gif.skip(1);
      skip_sub_blocks(gif);
    } else if (block == FRAME) {
      const auto left = gif.little_endian(2);
      const auto top = gif.little_endian(2);
      // A frame 20 wide at 90 on a screen 100 wide makes the picture 110 wide.
      size = larger_of(size, {left + gif.little_endian(2), top + gif.little_endian(2)});
      skip_colour_table(gif, gif.byte());
      // The code size that comes before the frame's compressed data.
      gif.skip(1);
      skip_sub_blocks(gif);
    } else {
      throw Error("the picture has an unknown block");
    }
  }
  return size;
}

bool is_jpeg_frame(uint8_t marker) {
  constexpr uint8_t FIRST_FRAME = 0xc0;
  constexpr uint8_t LAST_FRAME = 0xcf;
  constexpr uint8_t HUFFMAN_TABLES = 0xc4;
  constexpr uint8_t EXTENSIONS = 0xc8;
  constexpr uint8_t ARITHMETIC_TABLES = 0xcc;
  // The three codes left out lie within the range of the frames but carry no size.
  return marker >= FIRST_FRAME && marker <= LAST_FRAME && marker != HUFFMAN_TABLES && marker != EXTENSIONS &&
         marker != ARITHMETIC_TABLES;
}

// The code of the next marker. Decoders pass over stray bytes before a marker, and so does this.
uint8_t next_jpeg_marker(Bytes& jpeg) {
  constexpr uint8_t MARKER = 0xff;
  auto byte = jpeg.byte();
  while (byte != MARKER)
    byte = jpeg.byte();
  // A marker may be padded with further 0xff bytes, so the first other byte is its code.
  while (byte == MARKER)
    byte = jpeg.byte();
  return byte;
}

// The size is in the frame's header, which comes before the first scan.
PictureSize jpeg_size(std::string_view bytes) {
  constexpr uint8_t START_OF_SCAN = 0xda;
  Bytes jpeg(bytes);
  jpeg.skip(JPEG_START.size());
  while (true) {
    const auto marker = next_jpeg_marker(jpeg);
    if (marker == START_OF_SCAN) throw Error("the picture has no frame header");
    const auto length = jpeg.big_endian(2);
    // The length counts its own two bytes. A smaller one would wrap around in the subtraction
    // below.
    if (length < 2) throw Error("the picture has a segment too short");
    if (!is_jpeg_frame(marker)) {
      jpeg.skip(length - 2);
      continue;
    }
    // The sample precision, one byte ahead of the sizes.
    jpeg.skip(1);
    // JPEG stores the height first, so it is read on its own and put second in the answer.
    const auto height = jpeg.big_endian(2);
    return {jpeg.big_endian(2), height};
  }
}

// The three kinds of WebP each say their size in their first chunk. An animation's frames lie within its canvas.
PictureSize webp_size(std::string_view bytes) {
  constexpr size_t FRAME_TAG = 3;
  constexpr std::string_view LOSSY_START = "\x9d\x01\x2a";
  constexpr uint8_t LOSSLESS_SIGNATURE = 0x2f;
  constexpr uint64_t FOURTEEN_BITS = 0x3fff;
  Bytes webp(bytes);
  webp.skip(RIFF.size() + 4 + WEBP.size());
  const auto chunk = webp.take(4);
  // The chunk's own length, which is not needed as the size lies at a fixed place.
  webp.skip(4);
  if (chunk == "VP8 ") {
    webp.skip(FRAME_TAG);
    if (webp.take(LOSSY_START.size()) != LOSSY_START) throw Error("the picture's frame has no start code");
    // The upper two bits of each number are a scaling hint, not part of the size.
    const auto width = webp.little_endian(2) & FOURTEEN_BITS;
    return {width, webp.little_endian(2) & FOURTEEN_BITS};
  }
  if (chunk == "VP8L") {
    if (webp.byte() != LOSSLESS_SIGNATURE) throw Error("the picture's lossless image has no signature");
    const auto bits = webp.little_endian(4);
    // Both sides are stored less one, the width in the lowest 14 bits and the height in the next
    // 14, so zero bits mean 1 by 1.
    return {(bits & FOURTEEN_BITS) + 1, ((bits >> 14) & FOURTEEN_BITS) + 1};
  }
  if (chunk == "VP8X") {
    // A byte of flags and three reserved ones; the canvas follows as two 24-bit numbers, each
    // stored less one.
    webp.skip(4);
    const auto width = webp.little_endian(3) + 1;
    return {width, webp.little_endian(3) + 1};
  }
  throw Error("the picture is of an unknown kind of WebP");
}

struct PictureKind {
  std::string_view mime_type;
  PictureSize (*size)(std::string_view bytes);
};

bool is_gif(std::string_view bytes) {
  return std::ranges::any_of(GIF_SIGNATURES, [&](auto signature) { return bytes.starts_with(signature); });
}

// Looks only at the leading bytes, so a damaged picture still has a MIME type although its size
// may not be readable.
std::optional<PictureKind> kind_of(std::string_view bytes) {
  if (bytes.starts_with(PNG_SIGNATURE)) return PictureKind{"image/png", png_size};
  if (is_gif(bytes)) return PictureKind{"image/gif", gif_size};
  if (bytes.starts_with(JPEG_START)) return PictureKind{"image/jpeg", jpeg_size};
  // The length is checked before `substr`, which throws when the start lies past the end.
  if (bytes.starts_with(RIFF) && bytes.size() >= 12 && bytes.substr(8, 4) == WEBP)
    return PictureKind{"image/webp", webp_size};
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> picture_size(std::string_view bytes) {
  const auto kind = kind_of(bytes);
  if (!kind) return std::nullopt;
  return attempt([&] { return kind->size(bytes); });
}

std::optional<std::string_view> picture_mime_type(std::string_view bytes) {
  const auto kind = kind_of(bytes);
  return kind ? std::optional(kind->mime_type) : std::nullopt;
}

bool is_showable_picture(std::string_view bytes) {
  const auto size = picture_size(bytes);
  // The sides are checked for zero separately, because a product of zero would pass the limit.
  return size && size->width > 0 && size->height > 0 && size->width * size->height <= MAX_PICTURE_PIXELS;
}

}  // namespace orvel
