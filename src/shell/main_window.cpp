/*
 * Brings the main window to the front and puts it away again. The window is presented before the
 * route is sent, so if presenting throws, the pages are not asked to open anything.
 */
#include "shell/main_window.h"

#include "shell/window_watch.h"

namespace orvel {

void restore_main_window(AppHandle& app, const std::optional<std::string>& route) {
  log_failure("Could not restore Orvel Client from the tray", [&] {
    app.desktop.window.present();
    if (route) app.emit("orvel-desktop-open", *route);
  });
}

bool minimize_or_hide_main(AppHandle& app, PutAway how) {
  auto& window = app.desktop.window;
  if (!desktop_visible(app)) return false;
  if (how == PutAway::minimize) {
    window.minimize();
  } else {
    window.hide();
  }
  return true;
}

}  // namespace orvel
