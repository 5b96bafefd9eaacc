/*
 * Registers the commands by which the pages reach the desktop: links, tray, start at login,
 * shortcuts, notifications and hardware facts. Most run in place, while those that may take longer
 * are registered as tasks.
 */
#include "shell/commands.h"

#include "platform/system.h"
#include "shell/notifications.h"
#include "shell/open_at_login.h"
#include "shell/shortcuts.h"
#include "shell/tray.h"
#include "shell/window_watch.h"

namespace orvel {
namespace {

using OptionalText = std::optional<std::string>;

constexpr uint64_t GIB = 1024 * 1024 * 1024;

struct HardwareInfo {
  OptionalText cpu;
  std::optional<uint64_t> ram_gb;

  // Names each member for whoever passes `field`, so the strings here are the keys seen outside.
  void fields(auto& field) {
    field("cpu", cpu);
    field("ramGb", ram_gb);
  }
};

HardwareInfo desktop_hardware() {
  HardwareInfo hardware{.cpu = processor_name()};
  // Adding half a unit rounds to the nearest GiB: 15.6 GiB gives 16 and 15.4 gives 15. An unknown
  // size leaves the field empty.
  if (const auto bytes = physical_memory_bytes()) hardware.ram_gb = (*bytes + GIB / 2) / GIB;
  return hardware;
}

}  // namespace

// The handlers keep `app` and `pending_link` by reference, so both must outlive the last command,
// tasks included.
void register_shell_commands(Dispatcher& commands, AppHandle& app, PendingLink& pending_link) {
  commands.in_place("take_deep_link", [&] { return pending_link.take(); });
  // After the pages changed their language, which the tray speaks too.
  commands.in_place("tray_refresh", [&] { refresh_tray_menu(app, pending_link); });
  commands.in_place("desktop_visible", [&] { return desktop_visible(app); });
  commands.in_place("desktop_hardware", [] { return desktop_hardware(); });
  commands.in_place("get_open_at_login", [&] { return get_open_at_login(app.folders); });
  commands.in_place("set_open_at_login", {"enabled"},
                    [&](bool enabled) { return set_open_at_login(app.folders, enabled); });
  commands.in_place("server_shortcut", {"name", "address"},
                    [&](std::string name, std::string address) { return create_server_shortcut(app, name, address); });
  commands.task("launch_shortcut", {"version", "profile"},
                [&](OptionalText version, OptionalText profile) { return launch_shortcut(app, version, profile); });
  // A task, because it waits for the desktop's notification service.
  commands.task("notify_show", {"title", "body", "route"},
                [&](std::string title, OptionalText body, OptionalText route) {
                  // Any result of this call is dropped, so true only says that it returned without
                  // throwing.
                  notify_show(app, title, body, route);
                  return true;
                });
}

}  // namespace orvel
