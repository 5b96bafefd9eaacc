// Files and folders under construction. They vanish again unless they are moved into place.
#pragma once

#include <string_view>
#include <utility>

#include "platform/file.h"

namespace orvel {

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

// Removes the files of `StagedFile` in `folder` that were last written before `before_unix_ms`, for folders whose
// writes go on side by side. Nothing else is touched, and what cannot be removed stays.
void remove_stale_files(const Path& folder, int64_t before_unix_ms);

}  // namespace orvel
