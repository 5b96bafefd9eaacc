/*
 * Holds the folder walk, the list of profiles and the rule for old logs on which measuring and
 * cleaning both rely. A change to any of them changes what is reported and what is deleted
 * together.
 */
#include "maintenance/storage_walk.h"

#include "base/clock.h"
#include "base/text.h"
#include "base/unicode.h"
#include "profiles/version_id.h"

namespace orvel {
namespace {

constexpr Duration LOG_RETENTION = 72h;
// The game and the launcher write these anew at every launch.
constexpr std::array CURRENT_LOGS = {"debug.log",        "latest.log",          "tauri-stdout.log",
                                     "tauri-stderr.log", "launcher-output.log", "tauri-launch-plan.log"};

}  // namespace

void for_each_file_below(const Path& folder, const std::function<void(const FolderEntry&)>& visit) {
  if (!is_real_folder(folder)) return;
  std::vector waiting{folder};
  while (!waiting.empty()) {
    // The listing is finished before the pop, since `back()` refers into the vector. Folders wait
    // in that vector, so deep nesting uses no call stack.
    const auto entries = list_folder(waiting.back());
    waiting.pop_back();
    for (const auto& entry : entries) {
      if (entry.info.is_folder()) waiting.push_back(entry.path);
      if (entry.info.is_file()) visit(entry);
    }
  }
}

std::vector<FolderEntry> list_instance_dirs(const Path& game) {
  if (!is_real_folder(game / "instances")) return {};
  auto profiles = list_folder(game / "instances");
  // Stray files and folders whose names are no version ids are dropped, so callers neither measure
  // nor clean them.
  std::erase_if(profiles,
                [](const auto& entry) { return !entry.info.is_folder() || !is_valid_version_id(entry.name); });
  return profiles;
}

// The order of the tests decides. A current log stays however old it is, and a ".part" file goes
// however new it is. Other logs go once they are more than 72 hours old: at exactly 72 they stay.
// A ".txt" file counts only among the crash reports.
bool is_cleanable_log(const FolderEntry& file, std::string_view log_folder, int64_t now_ms) {
  const auto name = ascii_lower(file.name);
  if (!is_valid_utf8(name) || is_one_of(name, CURRENT_LOGS)) return false;
  if (name.ends_with(".part")) return true;
  const bool is_report = log_folder == CRASH_REPORTS_FOLDER && name.ends_with(".txt");
  const bool is_log = name.ends_with(".log") || name.ends_with(".log.gz");
  return (is_log || is_report) && Duration(now_ms - file.info.modified_ms()) > LOG_RETENTION;
}

}  // namespace orvel
