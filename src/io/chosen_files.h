// Files that the player chose in a dialog. The player sees why one cannot be read in a sentence, not the system's
// words, since a file can vanish or change between the dialog and the read.
#pragma once

#include "base/error.h"
#include "io/files.h"

namespace orvel {

File open_chosen_file(const Path& path);
std::string read_chosen_file(const Path& path, uint64_t limit = NO_LIMIT);

[[noreturn]] void throw_chosen_file_failure(const Error& cause);

// Runs a step that reads a chosen file, and words the common failures of its opening. Others pass as they are.
template <typename Step>
decltype(auto) reading_chosen_file(Step&& step) {
  try {
    return step();
  } catch (const Error& cause) {
    throw_chosen_file_failure(cause);
  }
}

}  // namespace orvel
