/*
 * Turns a version's library list into downloads and a list of native jars. Libraries whose rules
 * exclude the host are skipped; each of the others may give a main jar, a native jar or both.
 * Details that the document omits are worked out from the library's coordinate, and every path is
 * checked against the base folder before it is used.
 */
#include "game/libraries.h"

#include "config/services.h"

namespace orvel {
namespace {

// A rule without an `os` applies to every host, unless it names features.
bool rule_applies(const LibraryRule& rule, const GameHost& host) {
  return !rule.features && (!rule.os || host.matches(rule.os->name, rule.os->arch));
}

// What the document leaves out of a main jar's description follows from the coordinate and the repository.
std::optional<DownloadArtifact> main_artifact(const Library& library) {
  auto artifact = library.downloads ? library.downloads->artifact : std::nullopt;
  if (!artifact) {
    // A library that lists natives and describes no main jar has only native code to offer, so no
    // main jar is made up for it.
    if (library.natives) return std::nullopt;
    artifact = DownloadArtifact{.path = maven_library_path(library.name)};
  }
  // A coordinate that cannot be turned into a path leaves the path empty here, and
  // `library_download_item` then reports the library as lacking one.
  if (!artifact->path) artifact->path = attempt([&] { return maven_library_path(library.name); });
  if (artifact->path && artifact->url.empty()) {
    artifact->url = repository_url(library.url ? *library.url : config::MOJANG_LIBRARIES_BASE, *artifact->path);
  }
  return artifact;
}

// The document's own description wins. Without one, the path is built from the coordinate and
// classifier, but only if the library names its repository; otherwise it yields no native jar.
std::optional<DownloadArtifact> natives_artifact(const Library& library, const GameHost& host) {
  const auto classifier = library_natives_classifier(library, host);
  if (!classifier) return std::nullopt;
  if (auto described = classifier_artifact(library, *classifier)) return described;
  if (!library.url) return std::nullopt;
  const auto path = maven_library_path(library.name, *classifier);
  return DownloadArtifact{.path = path, .url = repository_url(*library.url, path)};
}

}  // namespace

bool library_rules_allow(const std::optional<std::vector<LibraryRule>>& rules, const GameHost& host) {
  if (!rules || rules->empty()) return true;
  // Once there are rules, the host must be allowed by one. "Allow" for all followed by "disallow"
  // for osx gives true on Linux, while a lone "allow" for windows gives false there.
  bool allowed = false;
  for (const auto& rule : *rules) {
    if (rule_applies(rule, host)) allowed = rule.action == "allow";
  }
  return allowed;
}

std::optional<std::string> library_natives_classifier(const Library& library, const GameHost& host) {
  if (!library.natives) return std::nullopt;
  // Keyed by the host's name in rules, such as "linux". A library with natives for other systems
  // only has no entry and yields nothing.
  const auto entry = library.natives->find(std::string(host.rule_name));
  if (entry == library.natives->end()) return std::nullopt;
  return host.natives_classifier(entry->second);
}

std::optional<DownloadArtifact> classifier_artifact(const Library& library, const std::string& classifier) {
  if (!library.downloads || !library.downloads->classifiers) return std::nullopt;
  const auto& classifiers = *library.downloads->classifiers;
  const auto entry = classifiers.find(classifier);
  if (entry == classifiers.end()) return std::nullopt;
  return entry->second;
}

// The destination is returned even when no download is added, so a native jar without an address
// is still listed for unpacking.
Path library_download_item(const Path& base, std::vector<DownloadItem>& items, const DownloadArtifact& artifact) {
  if (!artifact.path) throw Error("The Minecraft manifest has a library without a path.");
  auto destination = checked_manifest_path(base, *artifact.path);
  if (!artifact.url.empty()) {
    // Checked before the item is added, so an address that is refused fails the whole resolution.
    check_download_url(artifact.url);
    items.push_back({.url = artifact.url, .path = destination, .size = artifact.size, .sha1 = artifact.sha1});
  }
  return destination;
}

ResolvedLibraries resolve_version_libraries(const std::vector<Library>& libraries, const Path& libraries_dir,
                                            const GameHost& host) {
  ResolvedLibraries resolved;
  for (const auto& library : libraries) {
    if (!library_rules_allow(library.rules, host)) continue;
    if (const auto artifact = main_artifact(library)) library_download_item(libraries_dir, resolved.items, *artifact);
    if (const auto artifact = natives_artifact(library, host)) {
      // The same call adds the download and gives the path, so the jar that is unpacked is the one
      // that was fetched. Without extract rules, nothing is excluded.
      resolved.natives.push_back({.path = library_download_item(libraries_dir, resolved.items, *artifact),
                                  .exclude = library.extract.value_or(ExtractRules{}).exclude});
    }
  }
  return resolved;
}

}  // namespace orvel
