/*
 * Turns the libraries of a loader profile into a list of downloads and a list of native jars to
 * unpack. Each library passes the skip and rule checks, then yields a main jar, a native jar, both
 * or neither. Gaps in its description are filled from its Maven coordinate and its repository.
 * Paths and addresses taken from the profile are checked before they enter the result.
 */
#include "loaders/loader_libraries.h"

#include "base/text.h"
#include "config/services.h"

namespace orvel {
namespace {

constexpr ManifestPathTexts LOADER_PATH_TEXTS{
    .invalid_coordinate = "The loader manifest contains an invalid Maven coordinate.",
    .unsafe_path = "The loader manifest contains an unsafe file path."};

// The two below answer an artifact with a path, or nothing when the library has no such jar.

std::optional<DownloadArtifact> main_artifact(const LoaderLibrary& library) {
  const auto described = library.downloads ? library.downloads->artifact : std::nullopt;
  // A library that lists natives but describes no main artifact has only native jars, so no main
  // jar is requested.
  if (!described && library.natives) return std::nullopt;
  // Worked out even when the artifact brings its own path, so an invalid coordinate is refused
  // either way.
  const auto maven_path = loader_maven_path(library.name);
  auto artifact = described.value_or(DownloadArtifact{});
  // For "org.ow2.asm:asm:9.6" without a described path, this is org/ow2/asm/asm/9.6/asm-9.6.jar.
  if (!artifact.path) artifact.path = maven_path;
  if (!artifact.sha1) artifact.sha1 = library.sha1;
  if (!artifact.size) artifact.size = library.size;
  return artifact;
}

std::optional<DownloadArtifact> natives_artifact(const LoaderLibrary& library, const GameHost& host) {
  const auto classifier = library_natives_classifier(library, host);
  if (!classifier) return std::nullopt;
  // The library's own sha1 and size are not used as a fallback here, because they belong to the
  // main jar.
  auto artifact = classifier_artifact(library, *classifier).value_or(DownloadArtifact{});
  if (!artifact.path) artifact.path = loader_maven_path(library.name, *classifier);
  return artifact;
}

// The artifact must already have a path, which both functions above make sure of. An empty url
// means the address is built from the repository and that path.
DownloadItem download_of(const DownloadArtifact& artifact, std::string_view repository, const Path& libraries_dir) {
  auto destination = checked_loader_path(libraries_dir, *artifact.path);
  const auto given = artifact.url.empty() ? repository_url(repository, *artifact.path) : artifact.url;
  auto url = replace_all(given, config::FORGE_LEGACY_MAVEN_PREFIX, config::FORGE_MAVEN_ROOT);
  // Comes after the prefix is replaced, so the address that is checked is the one that gets
  // downloaded.
  check_download_url(url);
  return {.url = std::move(url), .path = std::move(destination), .size = artifact.size, .sha1 = artifact.sha1};
}

}  // namespace

std::string loader_maven_path(std::string_view coordinate, std::optional<std::string_view> classifier) {
  return maven_library_path(coordinate, classifier, LOADER_PATH_TEXTS);
}

Path checked_loader_path(const Path& base, std::string_view relative) {
  return checked_manifest_path(base, relative, LOADER_PATH_TEXTS);
}

ResolvedLibraries resolve_loader_libraries(const Path& game_dir, const LoaderProfile& profile,
                                           std::string_view default_repository, const std::optional<std::string>& skip,
                                           const GameHost& host) {
  const auto libraries_dir = game_dir / "libraries";
  ResolvedLibraries resolved;
  for (const auto& library : profile.libraries) {
    // With no skip given, the comparison is false for every name and nothing is passed over.
    if (library.name == skip || !library_rules_allow(library.rules, host)) continue;
    const auto repository = library.url ? std::string_view(*library.url) : default_repository;
    if (const auto artifact = main_artifact(library)) {
      resolved.items.push_back(download_of(*artifact, repository, libraries_dir));
    }
    if (const auto artifact = natives_artifact(library, host)) {
      // The reference is used at once, because the next addition to items may move its elements.
      // Native jars stand in both lists: they are downloaded first and unpacked later.
      const auto& item = resolved.items.emplace_back(download_of(*artifact, repository, libraries_dir));
      resolved.natives.push_back({.path = item.path, .exclude = library.extract.value_or(ExtractRules{}).exclude});
    }
  }
  return resolved;
}

}  // namespace orvel
