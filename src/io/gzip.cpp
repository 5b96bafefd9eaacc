/*
 * Runs zlib over input held in memory: both directions set up a stream and leave the loop to
 * `drain`, which grows the output chunk by chunk.
 */
#include "io/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>

#include "base/error.h"
#include "base/scope_exit.h"

namespace orvel {
namespace {

// Adding 16 to the window size is how zlib is asked for the gzip wrapper.
constexpr int GZIP_WINDOW = MAX_WBITS + 16;
constexpr int DEFAULT_MEMORY_LEVEL = 8;
constexpr size_t CHUNK_SIZE = 64 * 1024;

// zlib counts input in a `uInt`, so a longer one is refused rather than cut short by the cast. The
// stream points into `input`, which must outlive it.
z_stream stream_over(std::string_view input) {
  if (input.size() > std::numeric_limits<uInt>::max()) throw Error(std::make_error_code(std::errc::file_too_large));
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

std::string drain(z_stream& stream, int (*step)(z_streamp, int), int flush, size_t limit) {
  std::string output;
  for (int status = Z_OK; status != Z_STREAM_END && output.size() < limit;) {
    const auto filled = output.size();
    // Offers no more room than `limit` leaves: with a limit of 100,000, full rounds get 65,536 and
    // then 34,464 bytes.
    stream.avail_out = std::min(CHUNK_SIZE, limit - filled);
    output.resize(filled + stream.avail_out);
    stream.next_out = reinterpret_cast<Bytef*>(output.data() + filled);
    status = step(&stream, flush);
    // When the input runs out before the stream has ended, `inflate` can make no progress and
    // fails without a message of its own.
    if (status != Z_OK && status != Z_STREAM_END) throw Error(stream.msg ? stream.msg : "the data ends early");
    // `avail_out` is now the part of the room that was not used.
    output.erase(output.size() - stream.avail_out);
  }
  return output;
}

}  // namespace

std::string gunzip(std::string_view compressed, size_t limit) {
  auto stream = stream_over(compressed);
  if (inflateInit2(&stream, GZIP_WINDOW) != Z_OK) throw std::bad_alloc();
  const ScopeExit end([&] { inflateEnd(&stream); });
  return drain(stream, inflate, Z_NO_FLUSH, limit);
}

std::string gzip(std::string_view bytes) {
  auto stream = stream_over(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, DEFAULT_MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::bad_alloc();
  }
  const ScopeExit end([&] { deflateEnd(&stream); });
  return drain(stream, deflate, Z_FINISH, std::numeric_limits<size_t>::max());
}

}  // namespace orvel
