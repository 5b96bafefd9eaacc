/*
 * Opens, locks, reads and writes regular files through plain system calls. Each way to open goes
 * through one method, which refuses folders, pipes and devices; the ways differ in their flags and
 * rights. The object owns the handle and closes it on destruction.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/linux/system_error.h"

namespace orvel {
namespace {

mode_t mode_for(Access access) {
  if (access == Access::owner_only) return 0600;
  return access == Access::executable ? 0777 : 0666;
}

struct stat status_of(int handle) {
  struct stat status {};
  system_call([&] { return fstat(handle, &status); });
  return status;
}

}  // namespace

File File::open_regular(const Path& path, int flags, Access access) {
  // Without O_NONBLOCK, opening a FIFO waits for its other end. It means nothing for a regular file.
  File file(system_call(
      [&] { return ::open(system_path(path), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode_for(access)); }));
  // The kind is asked of the open handle, not of the path, so the entry cannot be exchanged
  // between the check and the use.
  const auto mode = status_of(file.handle_).st_mode;
  if (S_ISDIR(mode)) throw Error(std::make_error_code(std::errc::is_a_directory));
  if (!S_ISREG(mode)) throw Error(std::errc::invalid_argument, "Not a regular file");
  return file;
}

std::optional<File> File::hold(const Path& path) {
  // There is no O_TRUNC, so what the file holds survives. The lock belongs to this opening: a
  // second hold gets nothing, even within one process, until the first is closed.
  auto file = open_regular(path, O_RDWR | O_CREAT | O_NOFOLLOW, Access::owner_only);
  if (flock(file.handle_, LOCK_EX | LOCK_NB) == 0) return file;
  if (errno == EWOULDBLOCK) return std::nullopt;
  throw last_system_error();
}

File File::open(const Path& path) {
  return open_regular(path, O_RDONLY, Access::normal);
}

File File::create(const Path& path, Access access) {
  return open_regular(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, access);
}

File File::create_new(const Path& path, Access access) {
  // O_EXCL also refuses a name taken by a link, so O_NOFOLLOW is not needed.
  return open_regular(path, O_WRONLY | O_CREAT | O_EXCL, access);
}

File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

File& File::operator=(File&& other) noexcept {
  std::swap(handle_, other.handle_);
  return *this;
}

File::~File() {
  if (handle_ >= 0) ::close(handle_);
}

size_t File::read(std::span<char> buffer) {
  size_t filled = 0;
  // One call may yield fewer bytes than asked, hence the loop; a result below the buffer's size
  // means the end of the file.
  while (filled < buffer.size()) {
    const auto count = system_call([&] { return ::read(handle_, buffer.data() + filled, buffer.size() - filled); });
    if (count == 0) break;
    filled += count;
  }
  return filled;
}

void File::write(std::string_view bytes) {
  while (!bytes.empty()) {
    bytes.remove_prefix(system_call([&] { return ::write(handle_, bytes.data(), bytes.size()); }));
  }
}

void File::seek(uint64_t offset) {
  system_call([&] { return lseek(handle_, static_cast<off_t>(offset), SEEK_SET); });
}

void File::truncate(uint64_t size) {
  system_call([&] { return ftruncate(handle_, static_cast<off_t>(size)); });
}

uint64_t File::size() const {
  return status_of(handle_).st_size;
}

void File::flush() {
  // Waits for the bytes and the length, but not for the file's times.
  system_call([&] { return fdatasync(handle_); });
}

}  // namespace orvel
