// The releases that the launcher can go back to. Nothing in the list is trusted: each has a signed feed of its own.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// What the pages show of a release.
struct ReleaseSummary {
  std::string version;
  std::string file;
  std::string url;
  uint64_t size = 0;
  std::string sha256;
  std::string published_at;

  void fields(auto& field) {
    field("version", version);
    field("file", file, Field::defaulted);
    field("url", url, Field::defaulted);
    field("size", size, Field::defaulted);
    field("sha256", sha256, Field::defaulted);
    field("publishedAt", published_at, Field::defaulted);
  }
};

struct Release : ReleaseSummary {
  // The address of its feed.
  std::string manifest;

  void fields(auto& field) {
    ReleaseSummary::fields(field);
    field("manifest", manifest);
  }
};

// Both in the publisher's order.
std::vector<Release> fetch_release_history(const AppHandle& app);
std::vector<ReleaseSummary> update_history(const AppHandle& app);

}  // namespace orvel
