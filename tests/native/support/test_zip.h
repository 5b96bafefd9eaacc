// Zip archives for fixtures, put together byte by byte so that they can be as hostile as a test needs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/path.h"

namespace orvel {

inline constexpr uint32_t ZIP_LINK_MODE = 0120777;

struct TestZipEntry {
  // Taken as it is: "../x", "/x" and repeats are all possible.
  std::string name;
  std::string content;
  uint32_t unix_mode = 0100644;
  bool made_on_unix = true;
  // In place of the true one.
  std::optional<uint32_t> declared_size;
  bool wrong_checksum = false;
};

// `zip_bytes({{"pack.mcmeta", "{}"}, {.name = "link", .content = "/etc", .unix_mode = ZIP_LINK_MODE}})`
std::string zip_bytes(const std::vector<TestZipEntry>& entries);
// Writes one, with its missing parent folders.
void put_zip(const Path& path, const std::vector<TestZipEntry>& entries);

}  // namespace orvel
