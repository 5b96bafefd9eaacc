#include "io/staging.h"

#include <functional>
#include <utility>

#include "base/digest.h"
#include "base/error.h"
#include "base/text.h"
#include "io/files.h"
#include "platform/file_system.h"

namespace orvel {
namespace {

constexpr size_t RANDOM_NAME_BYTES = 6;
constexpr std::string_view STAGED_SUFFIX = ".tmp";

std::string staged_file_name() {
  return fmt::format(".{}{}", random_hex(RANDOM_NAME_BYTES), STAGED_SUFFIX);
}

bool is_staged_file_name(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(STAGED_SUFFIX)) return false;
  return is_hex(name.substr(1, name.size() - 1 - STAGED_SUFFIX.size()), RANDOM_NAME_BYTES * 2);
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

StagedFile::StagedFile(Path target, Access access)
    : target_(std::move(target)),
      path_(target_.parent_path() / staged_file_name()),
      file_(File::create_new(path_, access)) {}

StagedFile::StagedFile(Path target, Path temporary, Access access)
    : target_(std::move(target)), path_(std::move(temporary)), file_(create_afresh(path_, access)) {}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), path_(std::exchange(other.path_, {})), file_(std::move(other.file_)) {}

StagedFile::~StagedFile() {
  if (!path_.empty()) attempt([&] { remove_entry(path_); });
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

StagingDir::StagingDir(const Path& parent, std::string_view prefix)
    : path_(parent / fmt::format("{}{}", prefix, random_hex(RANDOM_NAME_BYTES))) {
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

void remove_stale_files(const Path& folder, int64_t before_unix_ms) {
  const auto names = attempt([&] { return list_names(folder); });
  for (const auto& name : names.value_or(std::vector<std::string>{})) {
    if (!is_staged_file_name(name)) continue;
    const auto path = folder / name;
    const auto info = attempt([&] { return inspect_entry(path); }).value_or(std::nullopt);
    if (info && info->is_file() && info->modified_ms() < before_unix_ms) attempt([&] { remove_entry(path); });
  }
}

void remove_unfinished_folders(const Path& folder, std::string_view prefix) {
  remove_entries_where(
      folder, [&](const FolderEntry& entry) { return entry.info.is_folder() && entry.name.starts_with(prefix); });
}

}  // namespace orvel
