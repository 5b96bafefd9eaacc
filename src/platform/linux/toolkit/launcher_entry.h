// The count and the progress bar on the launcher's icon in a dock or taskbar. From any thread.
#pragma once

#include <optional>
#include <string>

#include "base/tasks.h"
#include "platform/linux/gobject.h"

namespace orvel {

class LauncherEntry {
 public:
  // The marks go on the desktop entry that is named after the identifier.
  explicit LauncherEntry(const std::string& identifier) : address_("application://" + identifier + ".desktop") {}

  void set_progress(std::optional<double> progress);
  void set_count(std::optional<uint32_t> count);

 private:
  void change(std::function<void()> apply);
  void announce() const;

  std::string address_;
  // Touched only on the lane.
  std::optional<double> progress_;
  std::optional<uint32_t> count_;
  // Kept open, since a dock forgets the marks of a sender that has left the bus.
  ObjectPtr<GDBusConnection> bus_;
  SerialLane lane_;
};

}  // namespace orvel
