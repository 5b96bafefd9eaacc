#include "io/staging.h"

#include <atomic>
#include <functional>
#include <utility>

#include "base/digest.h"
#include "base/error.h"
#include "base/text.h"
#include "io/files.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace orvel {
namespace {

constexpr size_t RANDOM_NAME_BYTES = 6;
constexpr std::string_view STAGED_SUFFIX = ".tmp";
constexpr std::string_view DIGITS = "0123456789";
// How far a process's start, as the system tells it, may seem to lie after the first change its maker made: the start
// is cut to a clock tick, and a file's time comes from a clock that may lag the true time by one tick of its own. Any
// more would let a process that took the id of a killed one, as happens at once in a namespace of few processes, keep
// what the killed one left for as long as it runs.
constexpr int64_t START_SLACK_NS = 20'000'000;

std::atomic<StagingWatch*> WATCH = nullptr;

std::string staged_name(std::string_view prefix) {
  return fmt::format("{}{}-{}{}", prefix, own_process_id(), random_hex(RANDOM_NAME_BYTES), STAGED_SUFFIX);
}

// As builds named them before names carried their maker.
bool is_unowned_staged_file_name(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(STAGED_SUFFIX)) return false;
  return is_hex(name.substr(1, name.size() - 1 - STAGED_SUFFIX.size()), RANDOM_NAME_BYTES * 2);
}

bool is_staged_file_name(std::string_view name) {
  if (is_unowned_staged_file_name(name)) return true;
  const auto owner = staged_entry_owner(name);
  return owner && name.starts_with(fmt::format(".{}-", *owner));
}

void tell_staging_in(const Path& folder) {
  if (auto* const watch = WATCH.load()) attempt([&] { watch->staging_in(folder); });
}

void tell_abandoned_in(const Path& folder) {
  if (auto* const watch = WATCH.load()) attempt([&] { watch->abandoned_in(folder); });
}

// Whether the process `owner` may still be writing an entry. An id that has been used again belongs to a process that
// began after the entry last changed.
bool may_be_writing(uint32_t owner, const EntryInfo& entry) {
  const auto started = process_started_ns(owner);
  return started && *started <= entry.changed_ns + START_SLACK_NS;
}

Path new_staged_file_path(const Path& target) {
  tell_staging_in(target.parent_path());
  return target.parent_path() / staged_name(".");
}

Path new_staging_dir_path(const Path& parent, std::string_view prefix) {
  tell_staging_in(parent);
  return parent / staged_name(prefix);
}

// A new file, so that it gets the access asked for and a leftover link is not followed.
File create_afresh(const Path& path, Access access) {
  attempt([&] { remove_entry(path); });
  return File::create_new(path, access);
}

void remove_entries_where(const Path& folder, const std::function<bool(const FolderEntry&)>& is_unfinished) {
  for (const auto& entry : list_folder_sorted(folder)) {
    if (is_unfinished(entry)) attempt([&] { remove_tree(entry.path); });
  }
}

}  // namespace

void watch_staging(StagingWatch* watch) {
  WATCH.store(watch);
}

StagedFile::StagedFile(Path target, Access access)
    : target_(std::move(target)),
      path_(new_staged_file_path(target_)),
      file_(File::create_new(path_, access)),
      watched_(true) {}

StagedFile::StagedFile(Path target, Path temporary, Access access)
    : target_(std::move(target)), path_(std::move(temporary)), file_(create_afresh(path_, access)) {}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)),
      path_(std::exchange(other.path_, {})),
      file_(std::move(other.file_)),
      watched_(other.watched_) {}

StagedFile::~StagedFile() {
  if (path_.empty()) return;
  attempt([&] { remove_entry(path_); });
  if (watched_) tell_abandoned_in(path_.parent_path());
}

void StagedFile::commit() {
  file_.flush();
  commit_unflushed();
}

bool StagedFile::commit_without_replacing() {
  file_.flush();
  if (!move_without_replacing(path_, target_)) return false;
  path_.clear();
  return true;
}

void StagedFile::commit_unflushed() {
  move_replacing(path_, target_);
  path_.clear();
}

StagingDir::StagingDir(const Path& parent, std::string_view prefix) : path_(new_staging_dir_path(parent, prefix)) {
  create_private_folder(path_);
}

StagingDir::StagingDir(StagingDir&& other) noexcept : path_(std::exchange(other.path_, {})) {}

StagingDir::~StagingDir() {
  if (!path_.empty()) attempt([&] { remove_tree(path_); });
}

void remove_unfinished_files(const Path& folder) {
  remove_entries_where(
      folder, [](const FolderEntry& entry) { return entry.info.is_file() && is_staged_file_name(entry.name); });
}

std::optional<uint32_t> staged_entry_owner(std::string_view name) {
  const auto stem = strip_suffix(name, STAGED_SUFFIX);
  const auto parts = stem ? rsplit_once(*stem, "-") : std::nullopt;
  if (!parts || !is_hex(parts->second, RANDOM_NAME_BYTES * 2)) return std::nullopt;
  const auto head = parts->first;
  const auto prefix = trim_end_of(head, DIGITS);
  // A prefix of its own, at least the dot of a hidden name.
  if (prefix.empty() || prefix.size() == head.size()) return std::nullopt;
  return parse_number<uint32_t>(head.substr(prefix.size()));
}

bool remove_orphans(const Path& folder, const OwnerOfName& owner_of) {
  bool left = false;
  const auto names = attempt([&] { return list_names(folder); });
  for (const auto& name : names.value_or(std::vector<std::string>{})) {
    const auto owner = owner_of(name);
    if (!owner) continue;
    const auto path = folder / name;
    const auto entry = attempt([&] { return inspect_entry(path); }).value_or(std::nullopt);
    if (!entry) continue;
    const bool removed = !may_be_writing(*owner, *entry) && attempt([&] { remove_tree(path); });
    left = left || !removed;
  }
  return left;
}

bool remove_stale_files(const Path& folder, int64_t legacy_before_unix_ms) {
  bool left = remove_orphans(folder, staged_entry_owner);
  const auto names = attempt([&] { return list_names(folder); });
  for (const auto& name : names.value_or(std::vector<std::string>{})) {
    if (!is_unowned_staged_file_name(name)) continue;
    const auto path = folder / name;
    const auto info = attempt([&] { return inspect_entry(path); }).value_or(std::nullopt);
    if (!info || !info->is_file()) continue;
    const bool removed = info->modified_ms() < legacy_before_unix_ms && attempt([&] { remove_entry(path); });
    left = left || !removed;
  }
  return left;
}

void remove_unfinished_folders(const Path& folder, std::string_view prefix) {
  remove_entries_where(
      folder, [&](const FolderEntry& entry) { return entry.info.is_folder() && entry.name.starts_with(prefix); });
}

}  // namespace orvel
