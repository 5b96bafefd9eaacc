// The parts of Modrinth's answers that the launcher reads.
#pragma once

#include <map>
#include <vector>

#include "base/json_record.h"

namespace orvel {

inline constexpr size_t SHA1_HEX_LENGTH = 40;
inline constexpr size_t SHA512_HEX_LENGTH = 128;

// Hexadecimal digests by the algorithm's name: "sha1", "sha512".
using FileHashes = std::map<std::string, std::string>;

std::optional<std::string> find_hash(const FileHashes& hashes, const std::string& algorithm);
// Nothing when it is missing or malformed.
std::optional<std::string> valid_sha1(const FileHashes& hashes);

struct ModrinthFile {
  std::string url;
  std::string filename;
  bool primary = false;
  uint64_t size = 0;
  FileHashes hashes;

  void fields(auto& field) {
    field("url", url);
    field("filename", filename);
    field("primary", primary);
    field("size", size);
    field("hashes", hashes);
  }
};

struct ModrinthDependency {
  std::optional<std::string> project_id;
  std::string dependency_type;

  void fields(auto& field) {
    field("project_id", project_id);
    field("dependency_type", dependency_type);
  }
};

struct ModrinthVersion {
  std::string id;
  std::string project_id;
  std::vector<ModrinthFile> files;
  std::vector<ModrinthDependency> dependencies;

  // The primary file, or else the first.
  std::optional<ModrinthFile> main_file() const;

  void fields(auto& field) {
    field("id", id);
    field("project_id", project_id);
    field("files", files);
    field("dependencies", dependencies, Field::defaulted);
  }
};

// The first of a list of versions, all of which must be valid. Modrinth's order decides which is the newest.
std::optional<ModrinthVersion> parse_first_version(std::string_view body);

struct ModrinthSearchHit {
  std::string project_id;
  std::string slug;
  std::string title;
  std::string description;
  std::string author;
  uint64_t downloads = 0;
  std::optional<std::string> icon_url;
  std::vector<std::string> display_categories;
  std::vector<std::string> categories;
  std::string date_modified;

  void fields(auto& field) {
    field("project_id", project_id);
    field("slug", slug);
    field("title", title);
    field("description", description);
    field("author", author);
    field("downloads", downloads);
    field("icon_url", icon_url);
    field("display_categories", display_categories, Field::defaulted);
    field("categories", categories, Field::defaulted);
    field("date_modified", date_modified);
  }
};

struct ModrinthSearchResponse {
  std::vector<ModrinthSearchHit> hits;
  uint64_t total_hits = 0;

  void fields(auto& field) {
    field("hits", hits);
    field("total_hits", total_hits);
  }
};

}  // namespace orvel
