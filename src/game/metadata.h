// Mojang's documents, fetched into cache files that keep the launcher usable offline.
#pragma once

#include <functional>

#include "downloads/download_item.h"
#include "io/http.h"

namespace orvel {

// For small documents: 30 seconds for each request, measured on `clock` too, and redirects to HTTPS only.
HttpClient metadata_client(const Clock& clock);

// Fetches `document` and hands its bytes to `parse`; a good answer replaces the file at the document's path. After any
// failure past the address check but a stop, `parse` gets that file instead, if it has the expected size and digest.
void fetch_cached_document(const DownloadItem& document, const Clock& clock, std::stop_token stop,
                           const std::function<void(std::string_view)>& parse);

template <typename Record>
Record fetch_cached_metadata(const DownloadItem& document, const Clock& clock, std::stop_token stop) {
  Record record;
  fetch_cached_document(document, clock, stop, [&](std::string_view bytes) { record = parse_record<Record>(bytes); });
  return record;
}

}  // namespace orvel
