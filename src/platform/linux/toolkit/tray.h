// The tray icon as a StatusNotifierItem. It follows the panel as that comes and goes.
#pragma once

#include <atomic>

#include "platform/linux/toolkit/tray_menu.h"

namespace orvel {

class DesktopTray : public Tray {
 public:
  void create(TrayIcon icon) override;
  void set_menu(std::vector<TrayItem> items) override;
  bool is_shown() const override { return registered_ && has_host_; }

 private:
  GVariant* property(std::string_view name) const;
  void follow_watcher();
  void register_item();
  void ask_for_host();

  TrayIcon icon_;
  ObjectPtr<GDBusConnection> bus_;
  std::optional<TrayMenu> menu_;
  std::atomic<bool> registered_ = false;
  std::atomic<bool> has_host_ = false;
};

}  // namespace orvel
