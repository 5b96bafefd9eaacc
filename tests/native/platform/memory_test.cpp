#include "platform/memory.h"

#include <malloc.h>

#include <cstring>
#include <thread>

#include "support/test_app.h"

namespace orvel {
namespace {

// What the C library's heaps, every thread's included, hold freed and keep from the system.
size_t kept_free_bytes() {
  return mallinfo2().fordblks;
}

TEST(Memory, APictureFreedInAWorkerThreadGoesBackToTheSystem) {
  constexpr size_t PICTURE_BYTES = 1920 * 1080 * 4;
  return_large_blocks_at_once();
  const auto before = kept_free_bytes();
  // The first block freed is the one that would raise the C library's bound; the ones after it would stay.
  for (int picture = 0; picture < 3; ++picture) {
    std::thread([] {
      auto* pixels = static_cast<char*>(malloc(PICTURE_BYTES));
      std::memset(pixels, 1, PICTURE_BYTES);
      free(pixels);
    }).join();
  }
  EXPECT_LT(kept_free_bytes(), before + PICTURE_BYTES / 2);
}

}  // namespace
}  // namespace orvel
