// tray-host: as much of a panel as a tray icon needs. It prints the bus name of each item that registers.
#include <iostream>

#include "platform/linux/toolkit/bus_objects.h"

namespace {

constexpr auto DESCRIPTION = R"xml(<node><interface name="org.kde.StatusNotifierWatcher">
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <method name="RegisterStatusNotifierItem"><arg type="s"/></method>
</interface></node>)xml";

GVariant* register_item(std::string_view, GVariant* arguments) {
  const char* name = nullptr;
  g_variant_get(arguments, "(&s)", &name);
  std::cout << name << std::endl;
  return nullptr;
}

}  // namespace

int main() {
  const auto bus = orvel::session_bus();
  orvel::offer_bus_object(bus.get(), "/StatusNotifierWatcher", DESCRIPTION,
                          {register_item, [](std::string_view) { return g_variant_new_boolean(TRUE); }});
  g_bus_own_name_on_connection(bus.get(), "org.kde.StatusNotifierWatcher", G_BUS_NAME_OWNER_FLAGS_NONE, nullptr,
                               nullptr, nullptr, nullptr);
  g_main_loop_run(g_main_loop_new(nullptr, FALSE));
}
