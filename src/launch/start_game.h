// Starts Minecraft for one profile. It installs nothing but a missing Java runtime.
#pragma once

#include "launch/launch_context.h"

namespace orvel {

struct LaunchRequest {
  std::string version;
  // The version when absent.
  std::optional<std::string> instance_id;
  std::optional<std::string> account_id;
  std::string loader;
  // To join at once.
  std::optional<std::string> server;
};

struct LaunchResult {
  uint32_t pid = 0;
  // The profile id.
  std::string version;
  std::string loader;
  Path log_directory;

  void fields(auto& field) {
    field("pid", pid);
    field("version", version);
    field("loader", loader);
    field("logDirectory", log_directory);
  }
};

// Answers as soon as the game runs and is watched. Launches take turns. A failure undoes nothing that was prepared.
LaunchResult start_game(const LaunchContext& context, const LaunchRequest& request);

}  // namespace orvel
