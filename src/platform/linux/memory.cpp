#include "platform/memory.h"

#include <malloc.h>

namespace orvel {
namespace {

// Above what the page's messages and the network's buffers take, below a decoded picture or a file read whole.
constexpr int LARGE_BLOCK_BYTES = 1 << 20;

}  // namespace

void return_large_blocks_at_once() {
  // Naming the bound also keeps the C library from moving it.
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

}  // namespace orvel
