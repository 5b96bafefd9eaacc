/*
 * Watches one started game from a background task until it exits or the launcher quits. While the
 * game runs, the watch reads the client's output; after the exit it saves the shared servers,
 * frees the profile, starts the player's command, records log and playtime, and emits the event.
 * Stopping a game comes from another thread through the entry in `RunningGames`, and shares an
 * atomic flag with the watch.
 */
#include "launch/exit_watch.h"

#include <atomic>

#include "launch/configured_command.h"
#include "servers/shared_servers.h"

namespace orvel {
namespace {

// Applies only to games with the Orvel client, whose output has to be read while they run.
constexpr Duration OUTPUT_POLL_INTERVAL = 500ms;

struct GameExitEvent {
  uint32_t pid = 0;
  // The profile id.
  std::string version;
  // Nothing when the player stopped the game.
  std::optional<int> code;
  Path log_directory;
  std::optional<SessionRecap> recap;
  std::string log;

  void fields(auto& field) {
    field("pid", pid);
    field("version", version);
    field("code", code);
    field("logDirectory", log_directory);
    field("recap", recap, Field::omit_empty);
    field("log", log);
  }
};

class ExitWatch {
 public:
  // Members are initialised in the order of their declaration, so `app_` is ready when `started_`
  // reads its clock. Run time counts from here.
  ExitWatch(const LaunchContext& context, StartedGame game)
      : context_(context), app_(context.app), game_(std::move(game)), started_(app_.clock.now()) {}

  void run(std::stop_token quitting) {
    auto now_playing = game_.client ? game_.client->start_now_playing() : std::stop_source();
    const auto code = follow_game(quitting);
    now_playing.request_stop();
    // Without a code the launcher is quitting and the game goes on, so its profile is not released
    // and no exit is reported.
    if (code) finish(*code);
  }

  // Marked first, because the watcher sees the end before `kill` returns.
  void stop_game() {
    stopped_on_request_ = true;
    try {
      game_.process.kill();
    } catch (const Error&) {
      // The game was not stopped after all, so a later exit must again be reported with its own
      // code.
      stopped_on_request_ = false;
      throw;
    }
  }

 private:
  // Answers the exit code, or nothing when the launcher quits first.
  std::optional<int> follow_game(std::stop_token quitting) {
    while (!quitting.stop_requested()) {
      // With a client, the wait ends every 500 ms so that output can be read. Without one, it
      // lasts until the game exits or the launcher quits.
      const auto deadline = game_.client ? Deadline(app_.clock, OUTPUT_POLL_INTERVAL, quitting) : Deadline(quitting);
      // A wait that reaches its deadline throws, which `attempt` turns into nothing, and the loop
      // goes round again.
      const auto code = attempt([&] { return game_.process.wait(deadline); });
      // Reading comes after the wait and before the return, so lines printed just before the exit
      // are still handled.
      if (game_.client) {
        log_failure("Could not read Orvel server time",
                    [&] { game_.client->read_game_output(game_.process.id(), run_time()); });
      }
      if (code) return code;
    }
    return std::nullopt;
  }

  void finish(int code) {
    // Before waiting for the launch lock, which is no time spent playing.
    const auto played = run_time();
    presence_game_exited(context_.presence, game_.process.id());
    release_profile();
    // Read once, so that the log and the event agree. A stopped game usually exits with a nonzero
    // code, which must not pass for a crash: code 1 counts as a failure only if the player did not
    // ask for the stop.
    const bool stopped = stopped_on_request_;
    // Starts after the shared servers are saved, and is not waited for: it may take up to two
    // minutes, and the page should hear of the exit at once.
    start_post_exit_command();
    context_.desktop.bring_window_back();
    auto log = record_recent_game_log(app_, context_.recent_log, game_.profile_id, !stopped && code != 0);
    auto recap = record_session(played);
    context_.desktop.game_ended();
    app_.emit("game:exit", GameExitEvent{.pid = game_.process.id(),
                                         .version = game_.profile_id,
                                         .code = stopped ? std::nullopt : std::optional(code),
                                         .log_directory = game_.log_dir,
                                         .recap = std::move(recap),
                                         .log = std::move(log)});
  }

  void release_profile() {
    constexpr std::string_view failure = "Could not save shared servers";
    std::optional<ServerChanges> changes;
    // Read before taking the lock, to hold up other launches no longer than needed. If reading
    // fails, saving is skipped, but the game is still removed below.
    log_failure(failure, [&] { changes = read_server_changes(game_.profile_dir); });
    const auto lock = context_.games.lock_launches();
    if (changes) log_failure(failure, [&] { save_server_changes(game_.game_dir, game_.profile_dir, *changes); });
    // Removed last and under the same lock as the save. A launch that takes the lock afterwards
    // finds the saved servers and a free profile.
    context_.games.remove(game_.process.id());
  }

  void start_post_exit_command() {
    // Command and folder are copied, since the task can outlive this watch.
    auto run = [&clock = app_.clock, command = game_.post_exit_command, folder = game_.profile_dir](auto stop) {
      run_configured_command(command, folder, Deadline(clock, POST_EXIT_LIMIT, stop));
    };
    app_.tasks.spawn("Post-exit command failed", std::move(run));
  }

  std::optional<SessionRecap> record_session(Duration played) {
    FinishedGame finished{.version = game_.profile_id, .run_time = played};
    if (game_.client) {
      finished.output_log = game_.client->output_log();
      finished.server_time = game_.client->server_time();
    }
    std::optional<SessionRecap> recap;
    // A failure is only logged; the exit event then goes out without a recap.
    log_failure("Could not save Minecraft playtime",
                [&] { recap = record_play_session(app_, context_.playtime_lock, std::move(finished)); });
    return recap;
  }

  Duration run_time() const { return app_.clock.since(started_); }

  const LaunchContext context_;
  AppHandle& app_;
  StartedGame game_;
  const Instant started_;
  std::atomic<bool> stopped_on_request_ = false;
};

}  // namespace

void watch_game_exit(const LaunchContext& context, StartedGame game) {
  // The id and the folder are taken first, because `game` is moved into the watch below.
  const auto pid = game.process.id();
  const auto profile_dir = game.canonical_profile_dir;
  const auto watch = std::make_shared<ExitWatch>(context, std::move(game));
  // The entry must not keep the watch alive: at a quit it stays, and the account switch's folder has to go.
  const auto stop = [weak = std::weak_ptr(watch)] {
    if (const auto alive = weak.lock()) alive->stop_game();
  };
  // Entered before the task starts. Otherwise a game that ends at once could be removed before it
  // was added, and would then stay listed as running.
  context.games.add(pid, {.profile_dir = profile_dir, .stop = stop});
  context.app.tasks.spawn("Could not finish the Minecraft session", [watch](auto quitting) { watch->run(quitting); });
}

}  // namespace orvel
