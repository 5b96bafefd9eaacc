// One file to fetch, and the two tests that decide whether it may and must be fetched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"
#include "io/url.h"

namespace orvel {

// Every check is optional. Digests are hexadecimal, in either case.
struct DownloadItem {
  std::string url;
  Path path;
  std::optional<uint64_t> size;
  std::optional<std::string> sha1;
  std::optional<std::string> sha256;
};

// True for HTTPS, and for HTTP to this machine.
bool is_download_url(const Url& url);
Url check_download_url(std::string_view url);

// True when the item's destination already is the wanted file. Never fails.
bool existing_file_matches(const DownloadItem& item);

}  // namespace orvel
