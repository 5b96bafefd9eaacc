// Reading gzip-compressed tar archives. Failures are bare causes; callers word the sentence.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/file.h"

struct archive;

namespace orvel {

struct TarEntry {
  enum class Kind { file, folder, symbolic_link, hard_link, other };

  std::string name;
  Kind kind;
  uint64_t size;
  // The permission bits.
  uint32_t mode;
  // For both kinds of link.
  std::string link_target;
};

// `while (const auto entry = tar.next()) if (!tar.unpack(*entry, folder)) throw ...;`
class TarReader {
 public:
  explicit TarReader(File file);

  // Nothing at the end of the archive.
  std::optional<TarEntry> next();

  // Unpacks the entry that `next` answered last into an existing folder, replacing a file or link of that name.
  // A leading "/" is ignored, of the mode only "executable" is kept, and devices and pipes are skipped.
  // Answers false for an unsafe entry: one with ".." in its name, one that lies behind a symbolic link, and a link that
  // could lead out of the folder.
  [[nodiscard]] bool unpack(const TarEntry& entry, const Path& folder);

 private:
  void write_content(File target);

  File file_;
  std::unique_ptr<::archive, int (*)(::archive*)> archive_;
};

}  // namespace orvel
