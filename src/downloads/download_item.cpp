/*
 * Decides whether an address may be used for a download and whether a file on disk already is the
 * wanted one.
 */
#include "downloads/download_item.h"

#include "base/error.h"
#include "base/text.h"
#include "io/files.h"

namespace orvel {
namespace {

bool has_digest(const Path& path, Algorithm algorithm, const std::optional<std::string>& expected) {
  // Without an expected digest the file is not read at all.
  return !expected || equals_ignore_case(file_digest_hex(algorithm, path), *expected);
}

}  // namespace

bool is_download_url(const Url& url) {
  return url.scheme == "https" || (url.scheme == "http" && url.is_local());
}

Url check_download_url(std::string_view url) {
  auto parsed = with_context("Invalid download URL", [&] { return Url::parse(url); });
  if (!is_download_url(parsed)) throw Error("Downloads require HTTPS (HTTP is allowed only on localhost).");
  return parsed;
}

bool existing_file_matches(const DownloadItem& item) {
  const auto matches = [&] {
    const auto info = inspect_target(item.path);
    // The size is compared before the digests, so a file of the wrong length is never hashed.
    if (!info || !info->is_file() || (item.size && info->size != *item.size)) return false;
    return has_digest(item.path, Algorithm::sha1, item.sha1) && has_digest(item.path, Algorithm::sha256, item.sha256);
  };
  // A file that cannot be examined counts as not matching.
  return attempt(matches).value_or(false);
}

}  // namespace orvel
