// The requests that the launcher sends to Modrinth's API.
#pragma once

#include "bridge/app_handle.h"
#include "io/http.h"
#include "mods/modrinth/records.h"

namespace orvel {

struct ModrinthSearch {
  std::string query;
  uint32_t limit = 0;
  std::optional<uint32_t> offset;
  // The order: "relevance", "downloads", "newest" or "updated".
  std::string index;
  // Each must hold, such as "project_type:mod".
  std::vector<std::string> facets;
};

struct VersionFilter {
  std::optional<std::string> loader;
  std::optional<std::string> game;
};

// Any status is an answer and a failure is a bare cause, since every command words them in its own way.
class ModrinthClient {
 public:
  ModrinthClient(HttpOptions options, std::stop_token stop) : http_(std::move(options)), stop_(std::move(stop)) {}

  HttpResponse search(const ModrinthSearch& search) const;
  // Both take an id or a slug, which the caller has checked.
  HttpResponse project(std::string_view project) const;
  HttpResponse versions(std::string_view project, const VersionFilter& filter) const;

  // An object from each SHA-1 that Modrinth knows to the version with that file. Fails on any other answer.
  Json version_files(const std::vector<std::string>& sha1s) const;

 private:
  HttpResponse get(std::string_view path, const FormFields& query = {}) const;

  HttpClient http_;
  std::stop_token stop_;
};

// For the API and for the hosts of pack files alike.
HttpOptions modrinth_http_options(Duration timeout);

ModrinthClient modrinth_client(const AppHandle& app, Duration timeout = 30s);

// The rule for a mod's id or slug.
bool is_valid_project_name(std::string_view project);
// The wider rule, for the ids that Modrinth answers and for resource packs.
bool is_valid_modrinth_id(std::string_view id);

// Sends `request`, and words two failures that any call to Modrinth may meet: no answer, and too many requests.
HttpResponse reach_modrinth(const std::function<HttpResponse()>& request);

// A mod's newest version that passes the filter. Failures are sentences.
std::optional<ModrinthVersion> modrinth_project_versions(const ModrinthClient& client, std::string_view project,
                                                         const VersionFilter& filter);

}  // namespace orvel
