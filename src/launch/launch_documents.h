// The two documents that say how a game starts: the version's metadata, and the profile of its loader.
#pragma once

#include "base/json.h"
#include "game/game_host.h"
#include "game/version_files.h"

namespace orvel {

// Generic documents, because a launch must get on with whatever else they hold.
struct LaunchDocuments {
  Json metadata;
  // Null without a loader.
  Json loader_profile;
};

// `label` names the document in a failure.
Json read_json_file(const Path& path, std::string_view label);

// Fails unless the version and the loader are both installed.
LaunchDocuments read_launch_documents(const VersionFiles& version, std::string_view loader);

// For libraries and arguments alike. The last rule about this host decides; one that needs a feature never counts.
bool launch_rules_allow(const Json& rules, const GameHost& host);

std::string choose_main_class(const LaunchDocuments& documents);

// The loader's value when it has the key at all, else the version's.
const Json& overridden_value(const LaunchDocuments& documents, std::string_view key);

struct LaunchAssets {
  std::string index_id;
  Path root;
};

LaunchAssets resolve_assets(const Path& game_dir, const Json& metadata);

}  // namespace orvel
