/*
 * Opens and reads files by way of `reading_chosen_file`, which hands each `Error` to the
 * translation here; a reworded error keeps the code of its cause, so callers can still tell the
 * kinds apart.
 */
#include "io/chosen_files.h"

namespace orvel {

void throw_chosen_file_failure(const Error& cause) {
  const auto code = cause.code();
  if (cause.is_not_found()) throw Error(code, "That file is no longer there. Choose it again.");
  if (cause.is(std::errc::permission_denied)) throw Error(code, "Orvel may not read that file. Check who may open it.");
  if (cause.is(std::errc::is_a_directory) || cause.is(std::errc::invalid_argument)) {
    throw Error(code, "Choose a file rather than a folder or a device.");
  }
  // Anything else, such as `file_too_large` from the limit, goes on unchanged.
  throw cause;
}

File open_chosen_file(const Path& path) {
  return reading_chosen_file([&] { return File::open(path); });
}

std::string read_chosen_file(const Path& path, uint64_t limit) {
  return reading_chosen_file([&] { return read_file(path, limit); });
}

}  // namespace orvel
