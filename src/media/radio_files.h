// The player's own music: the stored list of chosen files, which alone the pages may play.
#pragma once

#include <mutex>
#include <vector>

#include "bridge/app_handle.h"

namespace orvel {

// Held for all work on the stored list.
struct RadioFileLock : std::mutex {};

// Asks for files, puts them at the front of the list, and answers those of this pick.
std::vector<Path> pick_radio_files(AppHandle& app, RadioFileLock& lock);
// The stored files that are still there. After a restart none can be played until this has run.
std::vector<Path> restore_radio_files(AppHandle& app, RadioFileLock& lock);

}  // namespace orvel
