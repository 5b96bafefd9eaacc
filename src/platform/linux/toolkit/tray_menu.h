// The tray's menu as a com.canonical.dbusmenu object, which the panel draws itself. For the UI thread.
#pragma once

#include <map>

#include "platform/desktop.h"
#include "platform/linux/gobject.h"

namespace orvel {

class TrayMenu {
 public:
  static constexpr auto PATH = "/MenuBar";

  explicit TrayMenu(GDBusConnection* bus);

  void replace(const std::vector<TrayItem>& items);

 private:
  struct Node {
    TrayItem item;
    std::vector<gint32> children;
  };

  void add_node(gint32 id, const TrayItem& item);
  const Node& node(gint32 id) const;
  GVariant* properties(gint32 id) const;
  GVariant* layout(gint32 id, gint32 depth) const;
  GVariant* group_properties(GVariant* ids) const;
  void take_event(GVariant* event) const;
  GVariant* answer(std::string_view method, GVariant* arguments) const;

  GDBusConnection* bus_;
  std::map<gint32, Node> nodes_;
  // No id is used twice, so that a click in an outdated menu cannot choose another item.
  gint32 last_id_ = 0;
  guint32 revision_ = 0;
};

}  // namespace orvel
