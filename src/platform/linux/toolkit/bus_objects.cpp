/*
 * Connects C++ callables to GDBus, which knows only C functions with an untyped pointer. Each
 * object or signal handler is moved to the heap and handed over with a function that deletes it,
 * so the bus connection decides how long it lives. The C functions cast the pointer back and call
 * through it.
 */
#include "platform/linux/toolkit/bus_objects.h"

namespace orvel {
namespace {

using SignalHandler = std::function<void(GVariant*)>;

// `Stored` must be the very type that was allocated, as the pointer itself no longer tells.
template <typename Stored>
void release(gpointer stored) {
  delete static_cast<Stored*>(stored);
}

void answer_call(GDBusConnection* bus, const char*, const char*, const char*, const char* method, GVariant* arguments,
                 GDBusMethodInvocation* call, gpointer object) {
  try {
    // Each invocation must be answered exactly once. An exception from the object comes before
    // this answer is given, so the error below is then the only one.
    g_dbus_method_invocation_return_value(call, static_cast<BusObject*>(object)->call(method, arguments));
  } catch (const std::exception& failure) {
    g_dbus_method_invocation_return_error_literal(call, G_DBUS_ERROR, G_DBUS_ERROR_FAILED, failure.what());
  }
  // The call may have been the one to quit.
  g_dbus_connection_flush_sync(bus, nullptr, nullptr);
}

GVariant* answer_property(GDBusConnection*, const char*, const char*, const char*, const char* name, GError**,
                          gpointer object) {
  return static_cast<BusObject*>(object)->property(name);
}

// An exception must not unwind through GLib's C code, so the handler runs inside log_failure.
void deliver_signal(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* arguments,
                    gpointer handler) {
  log_failure("Could not follow the desktop", [&] { (*static_cast<SignalHandler*>(handler))(arguments); });
}

}  // namespace

void offer_bus_object(GDBusConnection* bus, const char* path, const char* description, BusObject object) {
  static constexpr GDBusInterfaceVTable HANDLERS{.method_call = answer_call, .get_property = answer_property};
  const std::unique_ptr<GDBusNodeInfo, ReleaseWith<g_dbus_node_info_unref>> node(
      call_checked(g_dbus_node_info_new_for_xml, description));
  // Only the first interface of the description is registered, which is why it should hold just
  // one. Registration keeps its own reference to it, so the node can be released on return.
  call_checked(g_dbus_connection_register_object, bus, path, node->interfaces[0], &HANDLERS,
               new BusObject(std::move(object)), release<BusObject>);
}

void on_bus_signal(GDBusConnection* bus, const BusMethod& source, SignalHandler handler) {
  // A null field matches anything, so a source without a name brings every signal of its interface
  // to the same handler.
  g_dbus_connection_signal_subscribe(bus, source.service, source.interface, source.name, source.object, nullptr,
                                     G_DBUS_SIGNAL_FLAGS_NONE, deliver_signal, new SignalHandler(std::move(handler)),
                                     release<SignalHandler>);
}

}  // namespace orvel
