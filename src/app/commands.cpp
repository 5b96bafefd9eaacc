#include "app/commands.h"

#include "app/this_installation.h"
#include "config/identity.h"
#include "io/url.h"
#include "platform/system.h"
#include "settings/folders.h"

namespace orvel {
namespace {

struct AppInfo {
  std::string_view version = config::VERSION;
  std::string_view platform = system_name();
  std::string_view architecture = processor_architecture();
  Path data_dir;
  Path game_dir;
  // True where the package manager that installed the launcher brings its new versions, and it never updates itself.
  bool updated_by_system = false;

  void fields(auto& field) {
    field("version", version);
    field("platform", platform);
    field("architecture", architecture);
    field("dataDir", data_dir);
    field("gameDir", game_dir);
    field("updatedBySystem", updated_by_system);
  }
};

AppInfo app_info(const AppHandle& app) {
  return {.data_dir = app_data_dir(app),
          .game_dir = game_dir(app),
          .updated_by_system = this_installation().updated_by_system(app.folders)};
}

void open_external(AppHandle& app, std::string_view text) {
  const auto url = with_context("Invalid URL", [&] { return Url::parse(text); });
  if (!url.is_http()) throw Error("Only HTTP and HTTPS links can be opened externally.");
  with_context("Could not open link", [&] { app.desktop.opener.open_url(url.text()); });
}

// The launcher as an application, under the names that the pages' window commands use.
void register_app_queries(Dispatcher& commands) {
  commands.at_once("plugin:app|version", [] { return config::VERSION; });
  commands.at_once("plugin:app|name", [] { return config::PRODUCT_NAME; });
  commands.at_once("plugin:app|identifier", [] { return config::IDENTIFIER; });
  // A release is one bare executable, which no package manager installed or updates.
  commands.at_once("plugin:app|bundle_type", [] { return Json(); });
  // The desktop holds as many as a program opens: the sign-in page has a window beside the launcher's.
  commands.at_once("plugin:app|supports_multiple_windows", [] { return true; });
}

}  // namespace

void register_app_commands(Dispatcher& commands, AppHandle& app) {
  commands.in_place("app_info", [&] { return app_info(app); });
  commands.in_place("open_external", {"url"}, [&](std::string url) { open_external(app, url); });
  register_app_queries(commands);
}

}  // namespace orvel
