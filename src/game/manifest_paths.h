// Relative paths that come from downloaded documents, Maven coordinates included.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"

namespace orvel {

// How a caller words the two refusals.
struct ManifestPathTexts {
  std::string_view invalid_coordinate;
  std::string_view unsafe_path;
};

inline constexpr ManifestPathTexts MINECRAFT_PATH_TEXTS{
    .invalid_coordinate = "The Minecraft manifest contains an invalid library coordinate.",
    .unsafe_path = "The Minecraft manifest contains an unsafe file path."};

// `relative` joined to `base`, unless it could lead out of it. Both kinds of slash separate components.
Path checked_manifest_path(const Path& base, std::string_view relative,
                           const ManifestPathTexts& texts = MINECRAFT_PATH_TEXTS);

// The checked, "/"-separated path of group:artifact:version[:classifier][@extension] in a repository.
// A `classifier` takes the place of the coordinate's own.
std::string maven_library_path(std::string_view coordinate, std::optional<std::string_view> classifier = {},
                               const ManifestPathTexts& texts = MINECRAFT_PATH_TEXTS);

// The two with exactly one "/" between them.
std::string repository_url(std::string_view repository, std::string_view path);

}  // namespace orvel
