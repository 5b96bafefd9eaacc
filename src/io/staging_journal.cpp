#include "io/staging_journal.h"

#include <vector>

#include "base/json_record.h"
#include "base/unicode.h"
#include "io/files.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_RECORD_BYTES = 1024 * 1024;

// A damaged or missing record only loses the folders on it.
std::set<std::string> read_record(const Path& file) {
  const auto folders = attempt([&] {
    const auto text = read_file_if_exists(file, MAX_RECORD_BYTES);
    return text ? parse_record<std::vector<std::string>>(*text) : std::vector<std::string>{};
  });
  const auto listed = folders.value_or(std::vector<std::string>{});
  return {listed.begin(), listed.end()};
}

}  // namespace

StagingJournal::StagingJournal(Path file) : file_(std::move(file)), folders_(read_record(file_)) {
  folders_.insert(file_.parent_path().string());
}

void StagingJournal::staging_in(const Path& folder) {
  auto name = folder.lexically_normal().string();
  // A folder that staging made goes with it, a relative name would mean another folder at the next start, and a name
  // that JSON cannot hold cannot be kept.
  if (staged_entry_owner(folder.filename().string()) || !folder.is_absolute() || !is_valid_utf8(name)) return;
  const std::lock_guard lock(mutex_);
  noted_during_sweep_.insert(name);
  if (!folders_.insert(std::move(name)).second) return;
  // Another launcher on the same folders may have put some on record meanwhile.
  folders_.merge(read_record(file_));
  write_record();
}

void StagingJournal::abandoned_in(const Path& folder) {
  remove_orphans(folder, staged_entry_owner);
}

void StagingJournal::sweep(int64_t legacy_before_unix_ms) {
  std::set<std::string> folders;
  {
    const std::lock_guard lock(mutex_);
    folders = folders_;
    noted_during_sweep_.clear();
  }
  std::vector<std::string> clean;
  for (const auto& folder : folders) {
    if (!remove_stale_files(folder, legacy_before_unix_ms)) clean.push_back(folder);
  }
  const std::lock_guard lock(mutex_);
  folders_.merge(read_record(file_));
  for (const auto& folder : clean) {
    if (!noted_during_sweep_.contains(folder) && folder != file_.parent_path().string()) folders_.erase(folder);
  }
  write_record();
}

void StagingJournal::write_record() {
  const std::vector<std::string> folders(folders_.begin(), folders_.end());
  // Under a name of its own, since a staged file of a random name would be put on record again.
  attempt([&] {
    create_folders(file_.parent_path());
    StagedFile staged(file_, Path(file_) += ".tmp");
    staged.write(json_text(folders));
    staged.commit();
  });
}

}  // namespace orvel
