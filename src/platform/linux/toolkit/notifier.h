// Notifications through org.freedesktop.Notifications.
#pragma once

#include <map>
#include <mutex>

#include "platform/desktop.h"
#include "platform/linux/gobject.h"

namespace orvel {

class DesktopNotifier : public Notifier {
 public:
  DesktopNotifier(std::string identifier, std::string product_name)
      : identifier_(std::move(identifier)), product_name_(std::move(product_name)) {}

  void show(const Notification& notification) override;

 private:
  void listen();
  std::function<void()> take_click(GVariant* signal_arguments);

  std::string identifier_;
  std::string product_name_;
  std::mutex bus_mutex_;
  ObjectPtr<GDBusConnection> bus_;
  // By notification id. Touched only on the UI thread.
  std::map<guint32, std::function<void()>> clicks_;
};

}  // namespace orvel
