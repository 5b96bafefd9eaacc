#include "logs/commands.h"

#include "logs/log_sharing.h"

namespace orvel {

void register_log_commands(Dispatcher& commands, AppHandle& app, RecentGameLog& recent) {
  commands.in_place("game_log", [&] { return recent.text(); });
  commands.in_place("tail_log", {"version", "lines"},
                    [&](std::string version, std::optional<uint32_t> lines) { return tail_log(app, version, lines); });
  commands.in_place("log_versions", [&] { return log_versions(app); });
  commands.in_place("open_game_logs", {"version"}, [&](std::string version) { open_game_logs(app, version); });
  commands.task("share_log", {"text"}, [&](std::string text) { return share_log(app, text); });
}

}  // namespace orvel
