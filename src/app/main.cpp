// The `orvel` executable: the launcher on the real desktop.
#include "app/embedded_files.h"
#include "app/launcher.h"
#include "base/text.h"
#include "bridge/outside_pictures.h"
#include "config/identity.h"
#include "config/window.h"
#include "mods/mod_icons.h"
#include "platform/graphics.h"
#include "platform/memory.h"
#include "platform/process.h"
#include "platform/time_zone.h"
#include "platform/toolkit.h"
#include "settings/dialog_folders.h"
#include "shell/application_entry.h"
#include "shell/open_at_login.h"
#include "shell/single_instance.h"

namespace orvel {
namespace {

constexpr int EXIT_FATAL = 101;
constexpr std::string_view GATE_FAILURE = "Could not connect to the primary Orvel instance";
constexpr std::string_view HELP_OPTION = "--help";
constexpr std::string_view REGISTER_LINKS_OPTION = "--register-links";

using Arguments = std::vector<std::string>;

// The first argument that is a deep link, as it was given; empty when there is none.
std::string link_text(const Arguments& arguments) {
  // Parsing is only a test here: the text itself goes on, to be handed to a running launcher or
  // parsed again by run_primary.
  const auto found =
      std::ranges::find_if(arguments, [](const auto& text) { return parse_deep_link(text).has_value(); });
  return found == arguments.end() ? "" : *found;
}

WindowSetup window_setup(const KnownFolders& folders, const Arguments& arguments) {
  // The minimized option counts wherever it stands among the arguments, unlike the options that
  // run answers itself, which must stand alone.
  return {.identifier = std::string(config::IDENTIFIER),
          .title = std::string(config::PRODUCT_NAME),
          .width = config::WINDOW_WIDTH,
          .height = config::WINDOW_HEIGHT,
          .min_width = config::WINDOW_MIN_WIDTH,
          .min_height = config::WINDOW_MIN_HEIGHT,
          .background = std::string(config::WINDOW_BACKGROUND),
          .icon_png = embedded_icon_png(),
          .folders = folders,
          .start_minimized = is_one_of(START_MINIMIZED_OPTION, arguments),
          .automation = environment_variable("ORVEL_AUTOMATION") == "1"};
}

// What a page opens its file chooser for is mostly something downloaded: a mod, a pack.
DialogKind page_chooser_kind(const std::string& kind) {
  return {.name = kind, .usual = UsualFolder::downloads};
}

WebResource local_file(const AppHandle& app, const std::string& path) {
  // Each source answers nothing for a path that isn't its own, and the next is asked. local_asset
  // comes last because its answer is returned as it is, with no further source behind it.
  if (auto icon = mod_icon_resource(app.mod_icons, path)) return std::move(*icon);
  if (auto picture = app.pictures.resource(path)) return std::move(*picture);
  if (auto picture = outside_picture_resource(path, app.quitting())) return std::move(*picture);
  return local_asset(app.assets, path);
}

// The handlers keep references to the launcher, so it must outlive the toolkit's run; run_primary
// holds both for that long.
PageHandlers page_handlers(Launcher& launcher) {
  return {
      .take_call = [&](Json call) { launcher.commands().dispatch(std::move(call)); },
      .page_file = [](const std::string& path) { return embedded_asset(embedded_pages(), path); },
      .local_file = [&](const std::string& path) { return local_file(launcher.app(), path); },
      .resized = [&] { launcher.app().emit("window-resized", Json()); },
      .chooser_folder = [&](const std::string& kind) { return dialog_start(launcher.app(), page_chooser_kind(kind)); },
      .chosen_in_chooser =
          [&](const std::string& kind, const Path& chosen) {
            // Built by the same function as the kind in chooser_folder, so that the choice is
            // remembered under the kind that is looked up next time.
            remember_dialog_choice(launcher.app(), page_chooser_kind(kind), chosen);
          }};
}

// Runs as the last step of Launcher::exit, after the background work has had its time to stop.
void restart_if_updated(const LauncherUpdater& updater, std::optional<PrimaryInstance>& later_starts) {
  if (updater.restart == Restart::none) return;
  // Or the new launcher would hand its start over to this one, and end.
  later_starts.reset();
  ProcessCommand command{.program = updater.installed.executable};
  if (updater.restart == Restart::minimized) command.arguments.emplace_back(START_MINIMIZED_OPTION);
  log_failure("Could not start the updated launcher", [&] { Process::spawn(command); });
}

// The toolkit comes first, since the launcher takes its desktop from it and sends its messages
// through it. The normal end is launcher.exit, which doesn't return, so only an exception leads
// back to run.
[[noreturn]] void run_primary(const KnownFolders& folders, Clock& clock, const Arguments& arguments,
                              std::optional<PrimaryInstance>& later_starts) {
  const auto toolkit = open_toolkit(window_setup(folders, arguments));
  Launcher launcher(folders, toolkit->desktop(), clock,
                    [&](std::string message) { toolkit->send_to_page(std::move(message)); });
  // Stored before the server for later starts begins, so this start's own link can't take the
  // place of one that came after it.
  if (auto link = parse_deep_link(link_text(arguments))) launcher.pending_link().store(*std::move(link));
  with_context("Failed to setup app", [&] {
    install_application_icon(folders, embedded_icon_png());
    launcher.start();
    start_deep_link_server(launcher.app(), launcher.pending_link(), later_starts->later_starts());
  });
  toolkit->run(page_handlers(launcher));
  launcher.exit(EXIT_SUCCESS, [&] { restart_if_updated(launcher.updater(), later_starts); });
}

int register_links(const KnownFolders& folders) {
  install_application_icon(folders, embedded_icon_png());
  const auto register_schemes = [&] { register_url_schemes(folders, executable_path()); };
  return log_failure("Could not register Orvel links", register_schemes) ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The forms that the manual's synopsis gives.
int print_usage() {
  fmt::print("Usage: orvel [link]\n");
  for (const auto option : {START_MINIMIZED_OPTION, REGISTER_LINKS_OPTION, VERSION_OPTION, HELP_OPTION})
    fmt::print("       orvel {}\n", option);
  fmt::print("See orvel(1) for what each does.\n");
  return EXIT_SUCCESS;
}

int print_version() {
  fmt::print("{}\n", this_installation().version);
  return EXIT_SUCCESS;
}

// A start from the desktop has nobody reading its standard error, so the player is also told the reason on screen.
void report_gate_failure(std::string_view reason) {
  // Logged first, so that the reason is on record even when the notice can't be shown.
  log_line(fmt::format("{}: {}", GATE_FAILURE, reason));
  const Notification notice{.title = std::string(GATE_FAILURE), .body = std::string(reason)};
  log_failure("Could not show why Orvel did not start",
              [&] { tell_player_without_window(config::IDENTIFIER, config::PRODUCT_NAME, notice); });
}

int run(const Arguments& arguments) {
  // These options count only as the sole argument: "--help" alone prints the usage, but with a
  // second argument it goes on as an ordinary start. The two that print come before the folders
  // are looked up, as they need none.
  if (arguments == Arguments{std::string(VERSION_OPTION)}) return print_version();
  if (arguments == Arguments{std::string(HELP_OPTION)}) return print_usage();
  const auto folders = known_folders(config::IDENTIFIER);
  if (arguments == Arguments{std::string(REGISTER_LINKS_OPTION)}) return register_links(folders);

  SystemClock clock;
  std::optional<PrimaryInstance> later_starts;
  try {
    // An empty answer means that a launcher already running took over this start and its link,
    // which counts as success below. A value makes this process the primary, and run_primary gets
    // it by reference so that a restart can let go of it early.
    later_starts = hand_over_to_primary(folders, clock, link_text(arguments));
  } catch (const std::exception& failure) {
    report_gate_failure(failure.what());
    return EXIT_FAILURE;
  }
  if (!later_starts) return EXIT_SUCCESS;

  log_failure("Could not run the Orvel Client host", [&] { run_primary(folders, clock, arguments, later_starts); });
  // Reached only when run_primary threw, since its normal end is the end of the process.
  return EXIT_FATAL;
}

}  // namespace
}  // namespace orvel

int main(int count, char** arguments) {
  orvel::pin_time_zone();
  orvel::return_large_blocks_at_once();
  orvel::prepare_software_drawing();
  orvel::forget_relative_base_folders();
  // Leaves out the program's own name: a count of 2 gives one argument, a count of 1 an empty
  // list.
  return orvel::run({arguments + 1, arguments + count});
}
