// C++ manners for GLib: owning pointers, errors as exceptions, lambdas as signal handlers, and the session bus.
#pragma once

#include <gio/gio.h>

#include <memory>
#include <string>

#include "base/clock.h"
#include "base/error.h"

namespace orvel {

template <auto release>
struct ReleaseWith {
  void operator()(auto* pointer) const { release(pointer); }
};

template <typename Object>
using ObjectPtr = std::unique_ptr<Object, ReleaseWith<g_object_unref>>;
using VariantPtr = std::unique_ptr<GVariant, ReleaseWith<g_variant_unref>>;

// Takes over a string that GLib allocated. Null reads as empty.
inline std::string take_text(char* text) {
  const std::unique_ptr<char, ReleaseWith<g_free>> owned(text);
  return text ? text : "";
}

// Makes a call whose last parameter is a GError**, and throws that error's message.
template <typename Call, typename... Arguments>
auto call_checked(Call call, Arguments... arguments) {
  GError* error = nullptr;
  const auto answer = call(arguments..., &error);
  const std::unique_ptr<GError, ReleaseWith<g_error_free>> owned(error);
  if (!error) return answer;
  g_dbus_error_strip_remote_error(error);
  throw Error(std::string_view(error->message));
}

namespace gobject_detail {

template <typename Handler, typename Result, typename... Parameters>
void connect(gpointer object, const char* signal, Handler handler, Result (Handler::*)(Parameters...) const) {
  static_assert(!std::is_same_v<Result, bool>, "A signal's handler answers a gboolean.");
  const auto call = +[](gpointer, Parameters... parameters, gpointer stored) -> Result {
    return (*static_cast<Handler*>(stored))(parameters...);
  };
  const auto release = [](gpointer stored, GClosure*) { delete static_cast<Handler*>(stored); };
  g_signal_connect_data(object, signal, G_CALLBACK(call), new Handler(std::move(handler)), release, GConnectFlags{});
}

}  // namespace gobject_detail

// The handler takes every parameter of the signal but the object and the user data. It must not throw.
template <typename Handler>
void on_signal(gpointer object, const char* signal, Handler handler) {
  gobject_detail::connect(object, signal, std::move(handler), &Handler::operator());
}

struct BusMethod {
  const char* service;
  const char* object;
  const char* interface;
  const char* name;
};

inline ObjectPtr<GDBusConnection> session_bus() {
  return ObjectPtr<GDBusConnection>(call_checked(g_bus_get_sync, G_BUS_TYPE_SESSION, nullptr));
}

// Waits for the reply, which must have the type `reply_type`. Consumes floating `arguments`.
inline VariantPtr call_session_bus(const BusMethod& method, GVariant* arguments, const char* reply_type,
                                   Duration patience) {
  const VariantPtr owned(arguments ? g_variant_ref_sink(arguments) : nullptr);
  return VariantPtr(call_checked(g_dbus_connection_call_sync, session_bus().get(), method.service, method.object,
                                 method.interface, method.name, arguments, G_VARIANT_TYPE(reply_type),
                                 G_DBUS_CALL_FLAGS_NONE, static_cast<int>(patience.count()), nullptr));
}

}  // namespace orvel
