// Asking the loaders' own services what there is to install.
#pragma once

#include <stop_token>

#include "base/clock.h"
#include "base/json_record.h"

namespace orvel {

// Whether a Fabric loader version or a Forge build may stand in an address and in a file name.
bool is_valid_loader_version(std::string_view version);

std::string fetch_loader_document(const std::string& url, const Clock& clock, std::stop_token stop);

template <typename Record>
Record fetch_loader_metadata(const std::string& url, const Clock& clock, std::stop_token stop) {
  const auto body = fetch_loader_document(url, clock, stop);
  return with_context("Could not parse loader metadata", [&] { return parse_record<Record>(body); });
}

}  // namespace orvel
