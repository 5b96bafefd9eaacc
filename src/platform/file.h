// An open file. Failures carry the system's message and its error code.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/path.h"

namespace orvel {

enum class Access {
  normal,
  // Only the owner may read the file.
  owner_only,
  executable,
};

class File {
 public:
  // Opens regular files only: a folder, a pipe or a device is refused without waiting for it.
  static File open(const Path& path);
  // Creates the file or empties it. A link at `path` is refused.
  static File create(const Path& path, Access access = Access::normal);
  // Fails with `std::errc::file_exists` when anything has that name.
  static File create_new(const Path& path, Access access = Access::normal);
  // Opens the file for reading and writing, created readable by its owner alone when missing, and holds it: nothing
  // while another process does. The system lets go however the holder ends. A link at `path` is refused.
  static std::optional<File> hold(const Path& path);

  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  // Answers how many bytes came: fewer than asked only at the end of the file.
  size_t read(std::span<char> buffer);
  void write(std::string_view bytes);
  void seek(uint64_t offset);
  // Cuts the file to `size` bytes.
  void truncate(uint64_t size);
  uint64_t size() const;
  // Waits until the content is on the disk.
  void flush();

  // The system's own handle, for other services of this layer and for libraries that take one.
  int handle() const { return handle_; }

 private:
  explicit File(int handle) : handle_(handle) {}
  static File open_regular(const Path& path, int flags, Access access);

  int handle_;
};

}  // namespace orvel
