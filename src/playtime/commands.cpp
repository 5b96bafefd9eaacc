/*
 * Registers `playtime_stats`, whose handler reads the figures from disk whenever it runs.
 */
#include "playtime/commands.h"

#include "playtime/play_stats.h"

namespace orvel {

void register_playtime_commands(Dispatcher& commands, AppHandle& app) {
  commands.in_place("playtime_stats", [&] { return playtime_stats(app); });
}

}  // namespace orvel
