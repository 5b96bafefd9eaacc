/*
 * Turns PNG bytes into a header or RGBA pixels through libpng's reader, and pixels back into bytes
 * through its simplified write API. Decoding takes two steps on one Decoder: read_header consumes
 * what comes before the image data, then read_rgba carries on from there, so the size can be
 * checked before room for pixels is allocated. libpng calls back into the Decoder for input,
 * errors and unknown chunks.
 */
#include "io/png.h"

#include <png.h>

#include <vector>

#include "base/error.h"

namespace orvel {
namespace {

constexpr uint64_t BYTES_PER_PIXEL = 4;
constexpr png_uint_32 OPAQUE_ALPHA = 0xff;
constexpr int ALL_OPTIONAL_CHUNKS = -1;

class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : unread_(bytes) {}
  Decoder(const Decoder&) = delete;
  ~Decoder() { png_destroy_read_struct(&png_, &info_, nullptr); }

  PngHeader read_header() {
    // libpng answers null for an info struct without a read struct, so this one check covers both
    // allocations.
    if (!info_) throw std::bad_alloc();
    guarded([&] {
      png_set_read_fn(png_, this, supply);
      png_set_benign_errors(png_, 0);
      png_set_crc_action(png_, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
      png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, ALL_OPTIONAL_CHUNKS);
      png_set_read_user_chunk_fn(png_, this, note_chunk);
      png_read_info(png_, info_);
    });
    return {png_get_image_width(png_, info_), png_get_image_height(png_, info_), animated_};
  }

  void read_rgba(png_bytepp rows) {
    guarded([&] {
      png_set_expand(png_);
      png_set_strip_16(png_);
      png_set_gray_to_rgb(png_);
      png_set_add_alpha(png_, OPAQUE_ALPHA, PNG_FILLER_AFTER);
      png_set_interlace_handling(png_);
      // Puts the transformations asked for above into effect, so it must come after them; from
      // here a row is width times four bytes, whatever the file's own format.
      png_read_update_info(png_, info_);
      png_read_image(png_, rows);
    });
  }

 private:
  // libpng leaves a failing call by longjmp, so `step` must hold nothing that has a destructor.
  void guarded(const auto& step) {
    // Set anew for each step, because a jump is only valid while the function that called setjmp
    // is still running.
    if (setjmp(png_jmpbuf(png_))) throw Error(failure_);
    step();
  }

  // Must not return, as libpng requires of an error handler; the message is copied first, for
  // guarded to throw.
  static void fail(png_structp png, const char* message) {
    static_cast<Decoder*>(png_get_error_ptr(png))->failure_ = message;
    png_longjmp(png, 1);
  }

  static void ignore_warning(png_structp, const char*) {}

  static void supply(png_structp png, png_bytep target, size_t count) {
    auto& unread = static_cast<Decoder*>(png_get_io_ptr(png))->unread_;
    if (count > unread.size()) png_error(png, "the data ends early");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(target), count));
  }

  // Answers whether the chunk may be passed over, which a lower-case first letter says.
  static int note_chunk(png_structp png, png_unknown_chunkp chunk) {
    const std::string_view name(reinterpret_cast<const char*>(chunk->name));
    if (name == "acTL") static_cast<Decoder*>(png_get_user_chunk_ptr(png))->animated_ = true;
    return name.front() >= 'a' ? 1 : -1;
  }

  std::string_view unread_;
  std::string failure_;
  bool animated_ = false;
  png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, ignore_warning);
  png_infop info_ = png_create_info_struct(png_);
};

}  // namespace

PngHeader read_png_header(std::string_view bytes) {
  return Decoder(bytes).read_header();
}

PngImage decode_png(std::string_view bytes, uint64_t memory_limit) {
  Decoder decoder(bytes);
  PngImage image{decoder.read_header()};
  const auto row_size = image.header.width * BYTES_PER_PIXEL;
  // Dividing avoids an overflow of the product: at a width of 1000 a row takes 4000 bytes, so a
  // limit of 1,000,000 allows 250 rows and refuses 251.
  if (image.header.height > memory_limit / row_size) throw Error(std::errc::file_too_large, "the image is too large");

  image.rgba.resize(row_size * image.header.height);
  std::vector<png_bytep> rows;
  for (size_t start = 0; start < image.rgba.size(); start += row_size)
    rows.push_back(reinterpret_cast<png_bytep>(image.rgba.data() + start));
  decoder.read_rgba(rows.data());
  return image;
}

std::string encode_png(const PngImage& image) {
  png_image description{};
  description.version = PNG_IMAGE_VERSION;
  description.width = image.header.width;
  description.height = image.header.height;
  description.format = PNG_FORMAT_RGBA;
  const auto write = [&](void* target, png_alloc_size_t* size) {
    return png_image_write_to_memory(&description, target, size, 0, image.rgba.data(), 0, nullptr);
  };
  png_alloc_size_t size = 0;
  std::string bytes;
  // Without a target the first call only works out the size; the second fills the buffer.
  bool written = write(nullptr, &size) != 0;
  if (written) {
    bytes.resize(size);
    written = write(bytes.data(), &size) != 0;
    bytes.resize(size);
  }
  png_image_free(&description);
  if (!written) throw Error(description.message);
  return bytes;
}

}  // namespace orvel
