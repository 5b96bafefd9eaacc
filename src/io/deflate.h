// Compressing a file for a zip entry, on all processors and in bounded memory.
#pragma once

#include <deque>
#include <string>

#include "platform/file.h"

namespace orvel {

inline constexpr int DEFLATE_LEVEL = 6;

// Produces one raw Deflate stream, a piece at a time. The result does not depend on the number of processors.
class FileDeflater {
 public:
  explicit FileDeflater(File file) : file_(std::move(file)) {}

  // The next piece; empty once the stream has ended.
  std::string next();

  // Both are of the bytes read so far.
  uint64_t size() const { return size_; }
  uint32_t checksum() const { return checksum_; }

 private:
  void deflate_more();

  File file_;
  std::deque<std::string> ready_;
  // The end of what was read before, which the next piece may refer back to.
  std::string history_;
  uint64_t size_ = 0;
  uint32_t checksum_ = 0;
  bool ended_ = false;
};

}  // namespace orvel
