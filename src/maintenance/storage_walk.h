// What the storage report and the clean-up share, so that the one removes only what the other has counted.
#pragma once

#include "io/files.h"

namespace orvel {

// Visits the regular files below a folder, and follows no link. What vanishes meanwhile is left out.
void for_each_file_below(const Path& folder, const std::function<void(const FolderEntry&)>& visit);

// The game profiles' folders.
std::vector<FolderEntry> list_instance_dirs(const Path& game);

inline constexpr std::string_view LOGS_FOLDER = "logs";
inline constexpr std::string_view CRASH_REPORTS_FOLDER = "crash-reports";

// For a file below `log_folder`, which is one of the two above.
bool is_cleanable_log(const FolderEntry& file, std::string_view log_folder, int64_t now_ms);

}  // namespace orvel
