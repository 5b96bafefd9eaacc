#include "launch/start_game.h"

#include "base/text.h"
#include "game/log_config.h"
#include "game/runtime.h"
#include "io/files.h"
#include "launch/classpath.h"
#include "launch/configured_command.h"
#include "launch/exit_watch.h"
#include "launch/game_environment.h"
#include "launch/game_options.h"
#include "launch/launch_plan.h"
#include "launch/profile_setup.h"
#include "loaders/client_jar.h"
#include "loaders/profile_files.h"
#include "logs/log_files.h"
#include "mods/bisect/session.h"
#include "platform/power.h"
#include "profiles/version_id.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr std::array LOADERS{VANILLA_LOADER, FORGE_LOADER, FABRIC_LOADER, LEGACY_FABRIC_LOADER, ORVEL_LOADER};

// A request that has passed its checks, and what is installed for it.
struct LaunchTarget {
  std::string profile_id;
  std::string loader;
  std::optional<ServerAddress> server;
  Path game_dir;
  Path profile_dir;
  VersionFiles version;
  LaunchDocuments documents;

  bool has_client() const { return loader == ORVEL_LOADER; }
};

struct PreparedLaunch {
  ProcessCommand command;
  LaunchSettings settings;
};

LaunchTarget resolve_target(const AppHandle& app, const LaunchRequest& request) {
  const auto server = request.server ? parse_server_address(*request.server) : std::nullopt;
  if (request.server && !server) throw Error("Choose a valid Minecraft server address.");
  check_release_id(request.version);
  const auto profile_id = request.instance_id.value_or(request.version);
  if (!is_valid_version_id(profile_id)) throw Error("Choose a valid game profile.");
  if (!is_one_of(request.loader, LOADERS)) throw unsupported_loader();
  check_bisect_unchanged(app, profile_id);

  const auto root = game_dir(app);
  const VersionFiles version(root, request.version);
  return {.profile_id = profile_id,
          .loader = request.loader,
          .server = server,
          .game_dir = root,
          .profile_dir = root / "instances" / profile_id,
          .version = version,
          .documents = read_launch_documents(version, request.loader)};
}

void require_client_jar(const Path& profile_dir) {
  if (!is_file(client_jar_path(profile_dir))) throw Error("Install the Orvel client before launching this profile.");
}

LaunchCredentials load_player(const AppHandle& app, const LaunchTarget& target,
                              const std::optional<std::string>& account_id) {
  auto player = launch_credentials(app, account_id);
  if (target.has_client() && player.session_token.empty()) {
    throw Error("The selected account has no Orvel session token.");
  }
  return player;
}

std::string choose_java(const LaunchContext& context, const LaunchTarget& target, const Settings& settings) {
  const auto& wanted = member(target.documents.metadata, "javaVersion");
  const auto major = static_cast<uint32_t>(unsigned_at(wanted, "majorVersion").value_or(DEFAULT_JAVA_MAJOR));
  if (const auto configured = configured_java_path(settings, required_java_major(major))) return *configured;
  if (const auto runtime = forge_runtime_override(target.version.id(), target.loader)) {
    return ensure_java_runtime(context.app, context.downloads, *runtime);
  }
  return java_for_game(context.app, context.downloads, major);
}

LaunchInputs launch_inputs(const AppHandle& app, const LaunchTarget& target, const LaunchCredentials& player,
                           const LaunchSettings& settings, std::vector<Path> libraries, LaunchAssets assets) {
  return {.host = game_host(),
          .game_dir = target.game_dir,
          .profile_dir = target.profile_dir,
          .version = target.version,
          .loader = target.loader,
          .documents = target.documents,
          .credentials = player,
          .settings = settings,
          .libraries = std::move(libraries),
          .assets = std::move(assets),
          .server = target.server,
          .display = settings.borderless ? app.desktop.window.primary_display() : std::nullopt,
          .on_battery = target.has_client() && is_on_battery(),
          .bests = target.has_client() ? bests_jvm_value(app) : std::nullopt};
}

ProcessCommand java_command(std::string java, const LaunchArguments& arguments, const LaunchTarget& target,
                            const LaunchCredentials& player) {
  ProcessCommand command{.program = std::move(java),
                         .arguments = arguments.jvm,
                         .environment = game_environment(target.loader, player),
                         .folder = target.profile_dir};
  append(command.arguments, arguments.game);
  return command;
}

PreparedLaunch prepare_launch(const LaunchContext& context, const LaunchTarget& target, const LaunchCredentials& player,
                              const Path& log_dir) {
  auto& app = context.app;
  auto libraries = build_classpath(target.game_dir, target.documents, game_host());
  if (!is_folder(target.version.natives())) {
    throw Error("Minecraft native libraries are missing; reinstall this version.");
  }
  if (const auto logging = client_logging(target.documents.metadata)) check_log_config(target.game_dir, *logging);
  auto assets = resolve_assets(target.game_dir, target.documents.metadata);
  const auto stored_settings = settings_get(app);
  auto settings = apply_launch_profile(stored_settings, target.profile_id);
  apply_graphics_profile(app, target.profile_dir, target.version.id(), target.loader, stored_settings);

  const auto inputs = launch_inputs(app, target, player, settings, std::move(libraries), std::move(assets));
  const auto arguments = build_launch_arguments(inputs);
  auto java = choose_java(context, target, stored_settings);
  write_launch_plan(log_dir, java, inputs, arguments);
  return {.command = java_command(std::move(java), arguments, target, player), .settings = std::move(settings)};
}

void run_pre_launch_command(const AppHandle& app, const std::string& command, const Path& profile_dir) {
  with_context("Pre-launch command failed", [&] {
    run_configured_command(command, profile_dir, Deadline(app.clock, PRE_LAUNCH_LIMIT, app.quitting()));
  });
}

Process start_java(const ProcessCommand& command, const OutputLogs& logs) {
  return with_context("Could not start Minecraft with Java",
                      [&] { return Process::spawn(command, {.output = &logs.output, .errors = &logs.errors}); });
}

void show_in_presence(Presence& presence, uint32_t pid, const LaunchTarget& target, const LaunchCredentials& player) {
  const auto server = target.server ? std::optional(target.server->text()) : std::nullopt;
  presence_set_player(presence, player.uuid, player.name);
  presence_track_game(presence, pid, target.version.id(), server);
}

}  // namespace

LaunchResult start_game(const LaunchContext& context, const LaunchRequest& request) {
  auto& app = context.app;
  const auto lock = context.games.lock_launches();

  const auto target = resolve_target(app, request);
  const auto canonical_profile_dir = claim_profile(target.profile_dir, context.games);
  const auto logs = prepare_profile(target.game_dir, target.profile_dir);
  if (target.has_client()) require_client_jar(target.profile_dir);
  const auto player = load_player(app, target, request.account_id);
  auto [command, settings] = prepare_launch(context, target, player, logs.folder);
  run_pre_launch_command(app, settings.pre_launch_command, target.profile_dir);

  std::optional<ClientLink> client;
  if (target.has_client()) client.emplace(context, logs.folder / STDOUT_LOG_NAME, command.environment);
  const auto process = start_java(command, logs);

  show_in_presence(context.presence, process.id(), target, player);
  watch_game_exit(context, {.process = process,
                            .profile_id = target.profile_id,
                            .game_dir = target.game_dir,
                            .profile_dir = target.profile_dir,
                            .canonical_profile_dir = canonical_profile_dir,
                            .log_dir = logs.folder,
                            .post_exit_command = settings.post_exit_command,
                            .client = std::move(client)});
  context.desktop.put_window_away(process.id(), settings.after_launch);
  return {.pid = process.id(), .version = target.profile_id, .loader = target.loader, .log_directory = logs.folder};
}

}  // namespace orvel
