#include "io/staging.h"

#include <utility>

#include "base/digest.h"
#include "base/error.h"
#include "platform/file_system.h"

namespace orvel {
namespace {

constexpr size_t RANDOM_NAME_BYTES = 6;

// A new file, so that it gets the access asked for and a leftover link is not followed.
File create_afresh(const Path& path, Access access) {
  attempt([&] { remove_entry(path); });
  return File::create_new(path, access);
}

}  // namespace

StagedFile::StagedFile(Path target, Access access)
    : target_(std::move(target)),
      path_(target_.parent_path() / fmt::format(".{}.tmp", random_hex(RANDOM_NAME_BYTES))),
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

}  // namespace orvel
