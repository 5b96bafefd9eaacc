/*
 * Fetches loader metadata over the network and limits which version strings are accepted.
 */
#include "loaders/loader_metadata.h"

#include "base/text.h"
#include "game/metadata.h"

namespace orvel {
namespace {

constexpr size_t MAX_LOADER_VERSION_BYTES = 80;

}  // namespace

bool is_valid_loader_version(std::string_view version) {
  // The lower bound of 1 refuses an empty version.
  return is_word(version, 1, MAX_LOADER_VERSION_BYTES, "+._-");
}

std::string fetch_loader_document(const std::string& url, const Clock& clock, std::stop_token stop) {
  check_download_url(url);
  auto answer = with_context("Could not reach loader metadata", [&] { return metadata_client(clock).get(url, stop); });
  // An error status stops here, so its body is never parsed as metadata.
  if (!answer.ok()) throw Error("Loader metadata server returned HTTP {}.", answer.status);
  return std::move(answer.body);
}

}  // namespace orvel
