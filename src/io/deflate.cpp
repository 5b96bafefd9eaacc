#include "io/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <vector>

#include "base/error.h"
#include "base/scope_exit.h"
#include "base/tasks.h"

namespace orvel {
namespace {

constexpr size_t BLOCK_SIZE = 512 * 1024;
constexpr size_t MAX_BLOCKS_AT_ONCE = 16;
constexpr size_t WINDOW_SIZE = size_t{1} << MAX_WBITS;
// A negative window size is how zlib is asked for a stream without a wrapper.
constexpr int RAW_WINDOW = -MAX_WBITS;
// The larger hash table pays off on data that is compressed already, as most of a world is.
constexpr int MEMORY_LEVEL = MAX_MEM_LEVEL;
// `deflateBound` does not count the marker that a flush writes.
constexpr size_t FLUSH_MARGIN = 64;

const Bytef* zlib_bytes(std::string_view bytes) {
  return reinterpret_cast<const Bytef*>(bytes.data());
}

std::string_view window_after(std::string_view block) {
  return block.substr(block.size() - std::min(block.size(), WINDOW_SIZE));
}

// Only the last block ends the stream. The others end on a whole byte, so the results can simply be joined.
std::string deflate_block(std::string_view history, std::string_view block, bool is_last) {
  z_stream stream{.next_in = zlib_bytes(block), .avail_in = static_cast<uInt>(block.size())};
  if (deflateInit2(&stream, DEFLATE_LEVEL, Z_DEFLATED, RAW_WINDOW, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error(std::make_error_code(std::errc::not_enough_memory));
  }
  const ScopeExit end([&] { deflateEnd(&stream); });
  if (!history.empty()) deflateSetDictionary(&stream, zlib_bytes(history), history.size());

  std::string output(deflateBound(&stream, block.size()) + FLUSH_MARGIN, '\0');
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = output.size();
  const int status = deflate(&stream, is_last ? Z_FINISH : Z_SYNC_FLUSH);
  if (status != (is_last ? Z_STREAM_END : Z_OK) || stream.avail_out == 0) throw Error("the data cannot be compressed");
  output.resize(stream.total_out);
  return output;
}

}  // namespace

std::string FileDeflater::next() {
  if (ready_.empty() && !ended_) deflate_more();
  if (ready_.empty()) return "";
  auto piece = std::move(ready_.front());
  ready_.pop_front();
  return piece;
}

void FileDeflater::deflate_more() {
  std::vector<std::string> blocks;
  while (!ended_ && blocks.size() < MAX_BLOCKS_AT_ONCE) {
    // Most files are small. One byte more than is left tells whether the file ends there, or has grown.
    const auto left = std::max(file_.size(), size_) - size_;
    const auto wanted = std::min<uint64_t>(BLOCK_SIZE, left + 1);
    auto& block = blocks.emplace_back(wanted, '\0');
    block.resize(file_.read(block));
    ended_ = block.size() < wanted;
    size_ += block.size();
    checksum_ = crc32(checksum_, zlib_bytes(block), block.size());
  }

  ready_.resize(blocks.size());
  parallel_for(blocks.size(), processor_count(), [&](size_t index) {
    const auto history = window_after(index == 0 ? history_ : blocks[index - 1]);
    ready_[index] = deflate_block(history, blocks[index], ended_ && index + 1 == blocks.size());
  });
  history_ = window_after(blocks.back());
}

}  // namespace orvel
