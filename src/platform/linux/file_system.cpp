/*
 * Looks at, creates, moves and removes folder entries through system calls and the error-code
 * forms of std::filesystem. Failures of both end in the program's own exception, while an expected
 * outcome, such as a missing entry or a taken name, becomes an empty or false answer where the
 * return type has room for it. The two questions about rights answer false instead of throwing.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/linux/system_error.h"

namespace orvel {
namespace {

EntryKind kind_of(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::file;
  if (S_ISDIR(mode)) return EntryKind::folder;
  return S_ISLNK(mode) ? EntryKind::link : EntryKind::other;
}

std::optional<EntryInfo> inspect(const Path& path, int flags) {
  struct stat status {};
  if (fstatat(AT_FDCWD, system_path(path), &status, flags) != 0) {
    // ENOTDIR means that a part of the path is no folder, as in "a/b" where "a" is a file, so
    // nothing can exist there.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw last_system_error();
  }
  return EntryInfo{.kind = kind_of(status.st_mode),
                   .size = static_cast<uint64_t>(status.st_size),
                   .modified_ns = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec,
                   .changed_ns = status.st_ctim.tv_sec * 1'000'000'000 + status.st_ctim.tv_nsec};
}

// Calls the error-code form of a std::filesystem operation.
auto checked(const Path& path, auto operation) {
  std::error_code error;
  auto result = operation(system_path(path), error);
  if (error) throw Error(error);
  return result;
}

}  // namespace

std::optional<EntryInfo> inspect_entry(const Path& path) {
  return inspect(path, AT_SYMLINK_NOFOLLOW);
}

std::optional<EntryInfo> inspect_target(const Path& path) {
  return inspect(path, 0);
}

std::vector<std::string> list_names(const Path& folder) {
  auto names = checked(folder, [](const Path& path, std::error_code& error) {
    std::vector<std::string> found;
    // A failure stops the loop, and the names found so far are dropped, since "checked" throws
    // before returning them.
    for (std::filesystem::directory_iterator entry(path, error); !error && entry != end(entry);
         entry.increment(error)) {
      found.push_back(entry->path().filename());
    }
    return found;
  });
  std::ranges::sort(names);
  return names;
}

Path canonical_path(const Path& path) {
  return checked(path, [](const Path& given, std::error_code& error) { return canonical(given, error); });
}

void create_folders(const Path& folder) {
  checked(folder, [](const Path& path, std::error_code& error) { return create_directories(path, error); });
}

void create_private_folder(const Path& folder) {
  // The rights are given in the same step that makes the folder, so there is no moment at which
  // others could enter. Unlike create_directories, mkdir fails on an existing folder.
  system_call([&] { return mkdir(system_path(folder), 0700); });
}

void make_symbolic_link(const Path& link, const Path& leads_to) {
  system_call([&] { return symlink(system_path(leads_to), system_path(link)); });
}

void make_hard_link(const Path& link, const Path& existing) {
  system_call([&] { return ::link(system_path(existing), system_path(link)); });
}

Path read_link(const Path& link) {
  return checked(link, [](const Path& path, std::error_code& error) { return read_symlink(path, error); });
}

bool is_executable_file(const Path& path) {
  const auto info = attempt([&] { return inspect_target(path); }).value_or(std::nullopt);
  // The kind must be tested as well, because on a folder X_OK means the right to enter it.
  return info && info->is_file() && access(path.c_str(), X_OK) == 0;
}

bool folder_refuses_changes(const Path& folder) {
  if (access(folder.c_str(), W_OK | X_OK) == 0) return false;
  // Other errors, that of a missing folder among them, do not count as a refusal.
  return errno == EROFS || errno == EACCES || errno == EPERM;
}

void make_executable(const Path& path) {
  struct stat status {};
  system_call([&] { return stat(system_path(path), &status); });
  // Each read bit lies two places above the run bit of the same group: 0640 gives 0440, shifted
  // 0110, and the file ends up as 0750.
  const mode_t run_where_readable = (status.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) >> 2;
  system_call([&] { return chmod(path.c_str(), (status.st_mode & ALLPERMS) | run_where_readable); });
}

void move_replacing(const Path& from, const Path& to) {
  system_call([&] { return std::rename(system_path(from), system_path(to)); });
}

bool move_without_replacing(const Path& from, const Path& to) {
  // The system checks the name and moves in one step, so nobody can take "to" in between.
  if (renameat2(AT_FDCWD, system_path(from), AT_FDCWD, system_path(to), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) throw last_system_error();

  // Some network and FUSE file systems lack the flag; there, looking first is the best to be had.
  if (inspect_entry(to)) return false;
  move_replacing(from, to);
  return true;
}

bool remove_entry(const Path& path) {
  // Takes empty folders as well as files; a folder that still has entries ends in the exception.
  if (std::remove(system_path(path)) == 0) return true;
  if (errno == ENOENT) return false;
  throw last_system_error();
}

void remove_tree(const Path& path) {
  checked(path, [](const Path& root, std::error_code& error) { return remove_all(root, error); });
}

}  // namespace orvel
