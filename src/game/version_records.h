// Mojang's documents, as far as an install reads them: the version manifest, a version's metadata and its asset index.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json_record.h"

namespace orvel {

struct MojangVersion {
  std::string id;
  std::string type;
  std::string url;
  std::optional<std::string> sha1;

  void fields(auto& field) {
    field("id", id);
    field("type", type);
    field("url", url);
    field("sha1", sha1);
  }
};

struct MojangManifest {
  std::vector<MojangVersion> versions;

  void fields(auto& field) { field("versions", versions); }
};

struct JavaVersion {
  uint32_t major_version = 0;

  void fields(auto& field) { field("majorVersion", major_version); }
};

struct AssetIndex {
  std::string id;
  std::string url;
  std::string sha1;
  uint64_t size = 0;

  void fields(auto& field) {
    field("id", id);
    field("url", url);
    field("sha1", sha1);
    field("size", size);
  }
};

// An empty `url` means that no address is given.
struct DownloadArtifact {
  std::optional<std::string> path;
  std::string url;
  std::optional<std::string> sha1;
  std::optional<uint64_t> size;

  void fields(auto& field) {
    field("path", path);
    field("url", url);
    field("sha1", sha1);
    field("size", size);
  }
};

struct VersionDownloads {
  DownloadArtifact client;

  void fields(auto& field) { field("client", client); }
};

struct OsRule {
  std::optional<std::string> name;
  std::optional<std::string> arch;

  void fields(auto& field) {
    field("name", name);
    field("arch", arch);
  }
};

struct LibraryRule {
  std::string action;
  std::optional<OsRule> os;
  std::optional<Json> features;

  void fields(auto& field) {
    field("action", action);
    field("os", os);
    field("features", features);
  }
};

// Name prefixes of the entries of a natives jar that are not unpacked.
struct ExtractRules {
  std::vector<std::string> exclude;

  void fields(auto& field) { field("exclude", exclude, Field::defaulted); }
};

struct LibraryDownloads {
  std::optional<DownloadArtifact> artifact;
  std::optional<std::map<std::string, DownloadArtifact>> classifiers;

  void fields(auto& field) {
    field("artifact", artifact);
    field("classifiers", classifiers);
  }
};

// `name` is a Maven coordinate, `url` its repository, and `natives` maps a system's name to a classifier.
struct Library {
  std::string name;
  std::optional<std::string> url;
  std::optional<std::vector<LibraryRule>> rules;
  std::optional<std::map<std::string, std::string>> natives;
  std::optional<LibraryDownloads> downloads;
  std::optional<ExtractRules> extract;

  void fields(auto& field) {
    field("name", name);
    field("url", url);
    field("rules", rules);
    field("natives", natives);
    field("downloads", downloads);
    field("extract", extract);
  }
};

// The file that configures the game's logging, with the JVM argument that hands it over. `argument` holds "${path}"
// where the file's absolute path goes.
struct LogConfigFile {
  std::string id;
  std::string sha1;
  uint64_t size = 0;
  std::string url;

  void fields(auto& field) {
    field("id", id);
    field("sha1", sha1);
    field("size", size);
    field("url", url);
  }
};

struct ClientLogging {
  std::string argument;
  LogConfigFile file;

  void fields(auto& field) {
    field("argument", argument);
    field("file", file);
  }
};

// Documents may describe the logging of other sides than the client's, which the launcher never starts.
struct VersionLogging {
  std::optional<ClientLogging> client;

  void fields(auto& field) { field("client", client); }
};

struct VersionMetadata {
  std::string id;
  AssetIndex asset_index;
  VersionDownloads downloads;
  std::vector<Library> libraries;
  std::optional<JavaVersion> java_version;
  std::optional<VersionLogging> logging;

  void fields(auto& field) {
    field("id", id);
    field("assetIndex", asset_index);
    field("downloads", downloads);
    field("libraries", libraries);
    field("javaVersion", java_version);
    field("logging", logging);
  }
};

struct AssetObject {
  std::string hash;
  uint64_t size = 0;

  void fields(auto& field) {
    field("hash", hash);
    field("size", size);
  }
};

// Either flag asks for a copy of each object under its name, as old versions need.
struct AssetIndexContents {
  std::map<std::string, AssetObject> objects;
  bool is_virtual = false;
  bool map_to_resources = false;

  void fields(auto& field) {
    field("objects", objects);
    field("virtual", is_virtual, Field::defaulted);
    field("map_to_resources", map_to_resources, Field::defaulted);
  }
};

}  // namespace orvel
