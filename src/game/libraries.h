// Which of a version's libraries a host needs, where they belong and where they come from. Touches no file.
#pragma once

#include "downloads/download_item.h"
#include "game/game_host.h"
#include "game/manifest_paths.h"
#include "game/version_records.h"

namespace orvel {

// A jar of native code, and the name prefixes of its entries that are not unpacked.
struct NativesJar {
  Path path;
  std::vector<std::string> exclude;
};

// Both in library order.
struct ResolvedLibraries {
  std::vector<DownloadItem> items;
  std::vector<NativesJar> natives;
};

// The last rule about this host decides. Rules that depend on features never count.
bool library_rules_allow(const std::optional<std::vector<LibraryRule>>& rules, const GameHost& host);

// Nothing when the library has no native code for this host.
std::optional<std::string> library_natives_classifier(const Library& library, const GameHost& host);
// The download that the library itself describes for a classifier.
std::optional<DownloadArtifact> classifier_artifact(const Library& library, const std::string& classifier);

// Answers the artifact's destination under `base`, and adds a download to `items` unless it has no address.
Path library_download_item(const Path& base, std::vector<DownloadItem>& items, const DownloadArtifact& artifact);

ResolvedLibraries resolve_version_libraries(const std::vector<Library>& libraries, const Path& libraries_dir,
                                            const GameHost& host);

}  // namespace orvel
