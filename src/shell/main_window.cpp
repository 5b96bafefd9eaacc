#include "shell/main_window.h"

namespace orvel {

void restore_main_window(AppHandle& app, const std::optional<std::string>& route) {
  log_failure("Could not restore Orvel Client from the tray", [&] {
    app.desktop.window.present();
    if (route) app.emit("orvel-desktop-open", *route);
  });
}

}  // namespace orvel
