/*
 * Runs download, parse and store as one chain inside a single try block, so an exception from a
 * step is what sends control to the cached copy. Two stream callbacks gather the answer in one
 * shared `HttpResponse`, and the body's size and SHA-1 are checked before the parser sees it.
 * Storing comes last, so bytes that fail a check or do not parse leave the cache file as it was.
 */
#include "game/metadata.h"

#include "base/text.h"
#include "downloads/download_state.h"
#include "downloads/downloads.h"
#include "io/files.h"

namespace orvel {
namespace {

// A document of known size is held to it as it arrives.
std::string fetch_body(const std::string& url, std::optional<uint64_t> size, const Clock& clock, std::stop_token stop) {
  const HttpRequest request{.url = url, .stop = stop};
  const auto limit = size.value_or(request.max_body);
  HttpResponse answer;
  const auto on_head = [&](const HttpResponse& head) {
    answer = head;
    if (answer.ok()) check_declared_length(head, limit);
  };
  const auto on_data = [&](std::string_view bytes) { collect_within(answer.body, bytes, limit); };
  try {
    metadata_client(clock).stream(request, {on_head, on_data});
  } catch (const Error& cause) {
    // A 404 whose body then breaks off matches neither test here and is reported by its status
    // below.
    if (answer.status == 0) throw Error("Could not reach Minecraft metadata: {}", cause.what());
    if (answer.ok()) throw Error("Could not read Minecraft metadata: {}", cause.what());
  }
  if (!answer.ok()) throw Error("Minecraft metadata server returned HTTP {}.", answer.status);
  return std::move(answer.body);
}

std::string download_document(const DownloadItem& document, const Clock& clock, std::stop_token stop) {
  auto body = fetch_body(document.url, document.size, clock, stop);
  // The limit during the transfer is an upper bound, so a body that ends early is caught here.
  if (document.size && body.size() != *document.size) throw Error("Minecraft metadata had an unexpected file size.");
  if (document.sha1 && !equals_ignore_case(digest_hex(Algorithm::sha1, body), *document.sha1)) {
    throw Error("Minecraft metadata failed its SHA-1 integrity check.");
  }
  return body;
}

void store_document(const Path& cache, const Clock& clock, std::string_view bytes) {
  with_context("Could not create Minecraft metadata directory", [&] { create_folders(cache.parent_path()); });
  remove_stale_staged_files(clock, cache.parent_path());
  with_context("Could not cache Minecraft metadata", [&] { replace_file(cache, bytes); });
}

}  // namespace

HttpClient metadata_client(const Clock& clock) {
  return HttpClient(
      {.timeout = 30s, .clock = &clock, .may_redirect = [](const Url& target) { return target.scheme == "https"; }});
}

void fetch_cached_document(const DownloadItem& document, const Clock& clock, std::stop_token stop,
                           const std::function<void(std::string_view)>& parse) {
  check_download_url(document.url);
  try {
    const auto bytes = download_document(document, clock, stop);
    // If storing fails after this, the handler calls `parse` a second time. The callback must
    // therefore replace what it kept from the first run, not add to it.
    with_context("Could not parse Minecraft metadata", [&] { parse(bytes); });
    store_document(document.path, clock, bytes);
  } catch (const Error&) {
    // Comes first in the handler, so that a stop ends the call instead of being hidden by a usable
    // cached copy.
    check_not_cancelled(stop);
    if (!existing_file_matches(document)) throw;
    const auto bytes =
        with_context("Could not read cached Minecraft metadata", [&] { return read_file(document.path); });
    with_context("Could not parse cached Minecraft metadata", [&] { parse(bytes); });
  }
}

}  // namespace orvel
