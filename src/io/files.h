// Looking at, reading and replacing whole files. Failures are bare causes; callers word the sentence.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/digest.h"
#include "base/error.h"
#include "base/json.h"
#include "platform/file.h"
#include "platform/file_system.h"

namespace orvel {

// The existence test in which a link counts as absent.
std::optional<EntryInfo> entry_metadata(const Path& path);

// These never fail: what cannot be looked at is not there. The first three follow links; the "plain" ones do not.
bool path_exists(const Path& path);
bool is_file(const Path& path);
bool is_folder(const Path& path);
bool is_plain_file(const Path& path);
bool is_plain_folder(const Path& path);

// Like `is_plain_folder`, but fails when the path cannot be looked at.
bool is_real_folder(const Path& path);
// False only when nothing is there: a link counts, and so does an entry that cannot be looked at.
bool path_taken(const Path& path);

struct FolderEntry {
  std::string name;
  Path path;
  // Of the entry itself, so a link is a link.
  EntryInfo info;
};

// Sorted by name. A missing folder is empty, and an entry that vanishes meanwhile is left out.
std::vector<FolderEntry> list_folder(const Path& folder);
// The same, but never fails: a link or an unreadable folder is empty, and an unreadable entry is left out.
std::vector<FolderEntry> list_folder_sorted(const Path& folder);

// Runs `step`; nothing when it failed because an entry that it needs is missing.
template <typename Step>
auto unless_missing(Step step) -> std::optional<decltype(step())> {
  try {
    return step();
  } catch (const Error& error) {
    if (!error.is_not_found()) throw;
    return std::nullopt;
  }
}

inline constexpr uint64_t NO_LIMIT = std::numeric_limits<uint64_t>::max();

// A file of more than `limit` bytes fails with `std::errc::file_too_large`.
std::string read_file(const Path& path, uint64_t limit = NO_LIMIT);
// Also fails when the content is not UTF-8.
std::string read_text(const Path& path, uint64_t limit = NO_LIMIT);
std::optional<std::string> read_file_if_exists(const Path& path, uint64_t limit = NO_LIMIT);
std::optional<std::string> read_text_if_exists(const Path& path, uint64_t limit = NO_LIMIT);
// The document in a plain file of at most 1 MiB; null when there is none, for whatever reason.
Json read_small_json(const Path& path);
// At most the last `count` bytes.
std::string read_tail(const Path& path, uint64_t count);
// Hands the rest of the file to `take`, a piece at a time.
void read_chunks(File& file, const std::function<void(std::string_view)>& take);

std::string file_digest_hex(Algorithm algorithm, const Path& path);

// Each writes a temporary file beside the target, flushes it and moves it into place. The folder must exist.
void replace_file(const Path& path, std::string_view content, Access access = Access::normal);
// These two answer false, and leave the target alone, when it exists.
bool create_file_once(const Path& path, std::string_view content, Access access = Access::normal);
bool copy_without_replacing(const Path& from, const Path& to, Access access = Access::normal);

}  // namespace orvel
