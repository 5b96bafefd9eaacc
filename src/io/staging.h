// Files and folders under construction. They vanish again unless they are moved into place.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/file.h"

namespace orvel {

// Staged files and folders under a random name carry the id of the process that makes them: ".{id}-{random}.tmp" for
// a file, "{prefix}{id}-{random}.tmp" for a folder. So a launcher can tell its own from a player's file, and which of
// them no running launcher may still be writing.

// Told of each folder in which a staged file or folder of a random name is about to be made, and of each folder in
// which a staged file was given up.
class StagingWatch {
 public:
  virtual ~StagingWatch() = default;
  virtual void staging_in(const Path& folder) = 0;
  virtual void abandoned_in(const Path& folder) = 0;
};

// For the whole process; none until one is set. It must outlive every staged file.
void watch_staging(StagingWatch* watch);

// The next content of `target`, written to a temporary file in the same folder.
class StagedFile {
 public:
  // Under a random hidden name.
  explicit StagedFile(Path target, Access access = Access::normal);
  // Under a name of the caller's choice; a leftover of that name is replaced.
  StagedFile(Path target, Path temporary, Access access = Access::normal);
  StagedFile(StagedFile&& other) noexcept;
  ~StagedFile();

  const Path& path() const { return path_; }
  File& file() { return file_; }
  void write(std::string_view bytes) { file_.write(bytes); }

  // Both flush the content to the disk first.
  void commit();
  [[nodiscard]] bool commit_without_replacing();
  // For files that are verified before every use and can be fetched again.
  void commit_unflushed();

 private:
  Path target_;
  Path path_;
  File file_;
  // Under a random name, which the watch was told of.
  bool watched_ = false;
};

// A new private folder, named `prefix` and some random characters, removed with all in it unless it was moved away.
class StagingDir {
 public:
  StagingDir(const Path& parent, std::string_view prefix);
  StagingDir(StagingDir&& other) noexcept;
  ~StagingDir();

  const Path& path() const { return path_; }
  // Leaves the folder in place, and answers it.
  Path keep() { return std::exchange(path_, {}); }

 private:
  Path path_;
};

// Remove what writes into `folder` left unfinished when the launcher ended in their midst: the files of `StagedFile`,
// or the folders of `StagingDir` with that prefix. Only for folders whose writes of that kind take turns, so that a
// write still going on keeps its file.
void remove_unfinished_files(const Path& folder);
void remove_unfinished_folders(const Path& folder, std::string_view prefix);

// The process that made a staged file or folder, from its name; nothing for any other name.
using OwnerOfName = std::function<std::optional<uint32_t>(std::string_view name)>;
std::optional<uint32_t> staged_entry_owner(std::string_view name);

// Removes the entries of `folder` whose name `owner_of` knows and whose maker is no longer running. Nothing else is
// touched, and what cannot be removed stays. Answers whether any such entry is left, for a running maker or not.
bool remove_orphans(const Path& folder, const OwnerOfName& owner_of);

// Removes the staged files and folders in `folder` that no running process owns, and the files that builds before
// names carried their maker left, once last written before `legacy_before_unix_ms`. Answers whether staged entries
// are left.
bool remove_stale_files(const Path& folder, int64_t legacy_before_unix_ms);

}  // namespace orvel
