// Folder entries. Failures carry the system's message and its error code; callers word the sentence.
// Use these and io/files.h in place of std::filesystem's operations, which throw another type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"

namespace orvel {

enum class EntryKind { file, folder, link, other };

struct EntryInfo {
  EntryKind kind;
  uint64_t size;
  // Nanoseconds since 1970.
  int64_t modified_ns;
  // The last change to the entry or to what is known of it, which nobody can set back.
  int64_t changed_ns = 0;

  bool is_file() const { return kind == EntryKind::file; }
  bool is_folder() const { return kind == EntryKind::folder; }
  bool is_link() const { return kind == EntryKind::link; }
  int64_t modified_ms() const { return modified_ns / 1'000'000; }
};

// The entry itself, a link included; nothing when it does not exist.
std::optional<EntryInfo> inspect_entry(const Path& path);
// What the path leads to, following links; nothing when that does not exist.
std::optional<EntryInfo> inspect_target(const Path& path);

// Sorted byte-wise.
std::vector<std::string> list_names(const Path& folder);
// Absolute, with every link resolved.
Path canonical_path(const Path& path);

// With all missing parents; an existing folder is fine.
void create_folders(const Path& folder);
// A new folder that only its owner can enter. Fails when the name is taken.
void create_private_folder(const Path& folder);

// Both fail with `std::errc::file_exists` when the name `link` is taken.
void make_symbolic_link(const Path& link, const Path& leads_to);
void make_hard_link(const Path& link, const Path& existing);
// What a symbolic link holds, unresolved.
Path read_link(const Path& link);

// Follows links, and never fails.
bool is_executable_file(const Path& path);
// Whether the folder is kept from this process's changes: on a read-only file system, or without the right to add,
// rename and remove its entries. A folder that is missing is not. Never fails.
bool folder_refuses_changes(const Path& folder);
// Lets everyone who may read the file run it.
void make_executable(const Path& path);

void move_replacing(const Path& from, const Path& to);
// Answers false, and moves nothing, when `to` exists.
[[nodiscard]] bool move_without_replacing(const Path& from, const Path& to);

// Removes a file, a link or an empty folder. Answers false when there was none.
bool remove_entry(const Path& path);
// Removes an entry and all below it, never following a link. A missing entry is fine.
void remove_tree(const Path& path);

}  // namespace orvel
