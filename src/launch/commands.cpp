/*
 * Registers the page's commands for starting, listing and stopping games, and for the check that
 * comes before a repair. The handlers are thin: launching goes to `start_game`, and the others
 * work on the shared `RunningGames`.
 */
#include "launch/commands.h"

#include "base/unicode.h"
#include "launch/start_game.h"

namespace orvel {
namespace {

using OptionalText = std::optional<std::string>;

// Process ids with their profile ids.
std::vector<std::pair<uint32_t, std::string>> running_instances(const RunningGames& games) {
  std::vector<std::pair<uint32_t, std::string>> instances;
  for (const auto& [pid, game] : games.all()) {
    // A profile's id is the name of its folder. A name that is not valid UTF-8 cannot be sent as
    // JSON text, so that game is left out of the list.
    const auto name = game.profile_dir.filename().string();
    if (is_valid_utf8(name)) instances.emplace_back(pid, name);
  }
  return instances;
}

// The game's watcher does the tidying up.
void kill_game(const RunningGames& games, uint32_t pid) {
  const auto game = games.find(pid);
  if (!game) throw Error("The selected Minecraft process is no longer running.");
  // `stop` belongs to the game's watch. The entry is not removed here; the watch does that once it
  // has seen the process end.
  with_context("Could not stop Minecraft", game->stop);
}

void ensure_game_stopped(const RunningGames& games) {
  if (any_game_running(games)) throw Error("Close Minecraft before repairing files.");
}

}  // namespace

void register_launch_commands(Dispatcher& commands, const LaunchContext& context) {
  // Handlers keep this reference, so the running games must outlive the dispatcher's commands.
  auto& games = context.games;
  // The names stand in the same order as the handler's parameters. The context is copied into the
  // handler.
  commands.task("launch_game", {"version", "instanceId", "accountId", "loader", "server"},
                [context](std::string version, OptionalText instance_id, OptionalText account_id, std::string loader,
                          OptionalText server) {
                  return start_game(context, {version, instance_id, account_id, loader, server});
                });
  commands.task("running_instances", [&games] { return running_instances(games); });
  commands.task("kill_game", {"pid"}, [&games](uint32_t pid) { kill_game(games, pid); });
  commands.task("ensure_game_stopped", [&games] { ensure_game_stopped(games); });
}

}  // namespace orvel
