// The options that the launcher and the player put in front of a version's own JVM arguments.
#pragma once

#include <vector>

#include "launch/launch_settings.h"

namespace orvel {

using Arguments = std::vector<std::string>;

inline void append(Arguments& arguments, const Arguments& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
}

// A system property for the in-game client, under the product's name and under its former name.
Arguments client_property(std::string_view name, std::string_view value);

// Memory, collector, loader, borderless and battery properties, then the player's own options.
Arguments jvm_option_block(const LaunchSettings& settings, std::string_view loader, bool on_battery);

// Only tuning options pass: nothing that loads code, writes or reads a file it names, turns a check off, writes the
// command line to a file, sends traffic elsewhere, or changes the classpath or the launcher's own properties.
Arguments parse_player_jvm_options(std::string_view text);

}  // namespace orvel
