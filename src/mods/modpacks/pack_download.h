// Fetching the files that packs name: only from a few known hosts, and only with the declared size and digests.
#pragma once

#include <stop_token>

#include "mods/modrinth/records.h"
#include "platform/file.h"

namespace orvel {

inline constexpr uint64_t PACK_MAX_FILE_BYTES = 256 * 1024 * 1024;

bool is_allowed_pack_url(std::string_view url);

struct PackDownload {
  std::string url;
  uint64_t size = 0;
  // SHA-1 is required; SHA-512 is checked when it is there.
  FileHashes hashes;
};

// Every redirect must pass the host rule too. After a failure `target` holds unverified bytes: throw it away.
void download_pack_file(const PackDownload& download, File& target, std::stop_token stop);

}  // namespace orvel
