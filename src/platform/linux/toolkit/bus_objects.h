// Objects that the launcher offers on the session bus, and signals that it listens to. All run on the UI thread.
#pragma once

#include <functional>

#include "platform/linux/gobject.h"

namespace orvel {

struct BusObject {
  // Answers a floating tuple, or null for a method without results. A failure becomes the caller's error.
  std::function<GVariant*(std::string_view method, GVariant* arguments)> call;
  // Answers a floating value.
  std::function<GVariant*(std::string_view name)> property;
};

// Both last as long as the connection. `description` is the introspection document of one interface.
void offer_bus_object(GDBusConnection* bus, const char* path, const char* description, BusObject object);
// A `source` without a name stands for every signal of its interface.
void on_bus_signal(GDBusConnection* bus, const BusMethod& source, std::function<void(GVariant* arguments)> handler);

}  // namespace orvel
