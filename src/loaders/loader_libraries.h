// Which of a loader profile's libraries a host needs, where they belong and where they come from.
#pragma once

#include "game/libraries.h"
#include "loaders/loader_records.h"

namespace orvel {

// `maven_library_path` and `checked_manifest_path`, with refusals that name the loader.
std::string loader_maven_path(std::string_view coordinate, std::optional<std::string_view> classifier = {});
Path checked_loader_path(const Path& base, std::string_view relative);

// Touches no file. `default_repository` serves the libraries that name none; the one called `skip` is passed over.
ResolvedLibraries resolve_loader_libraries(const Path& game_dir, const LoaderProfile& profile,
                                           std::string_view default_repository,
                                           const std::optional<std::string>& skip = {},
                                           const GameHost& host = game_host());

}  // namespace orvel
