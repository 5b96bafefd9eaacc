// Turns a version, its loader, an account and the player's settings into Java's command line. Touches no file.
#pragma once

#include "accounts/session.h"
#include "launch/jvm_options.h"
#include "launch/launch_documents.h"
#include "platform/desktop.h"
#include "servers/server_address.h"

namespace orvel {

struct LaunchInputs {
  const GameHost& host;
  Path game_dir;
  Path profile_dir;
  const VersionFiles& version;
  std::string loader;
  const LaunchDocuments& documents;
  const LaunchCredentials& credentials;
  const LaunchSettings& settings;
  // The classpath without the client jar.
  std::vector<Path> libraries;
  LaunchAssets assets;
  std::optional<ServerAddress> server;
  // What a borderless window covers.
  std::optional<DisplaySize> display;
  bool on_battery = false;
  // The player's personal bests, for the in-game client.
  std::optional<std::string> bests;
};

struct LaunchArguments {
  // Ends with the main class.
  Arguments jvm;
  Arguments game;
};

LaunchArguments build_launch_arguments(const LaunchInputs& inputs);

// What follows the first classpath option.
std::optional<std::string> classpath_argument(const Arguments& jvm);

// Has the game join the server as soon as it has started.
Arguments quick_play_arguments(const ServerAddress& server, std::string_view version);

}  // namespace orvel
