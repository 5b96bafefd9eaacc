/*
 * Publishes the progress and the count as signals on the session bus. Both setters post their
 * change to one serial lane, which applies it, connects if there is no connection yet and then
 * sends both marks together. A change made while the bus is out of reach is still kept, and goes
 * out with the next one that finds a connection.
 */
#include "platform/linux/toolkit/launcher_entry.h"

namespace orvel {

void LauncherEntry::set_progress(std::optional<double> progress) {
  change([this, progress] { progress_ = progress; });
}

void LauncherEntry::set_count(std::optional<uint32_t> count) {
  change([this, count] { count_ = count; });
}

void LauncherEntry::change(std::function<void()> apply) {
  lane_.post([this, apply] {
    apply();
    // A desktop without a session bus has no dock to tell.
    if (bus_ || attempt([&] { bus_ = session_bus(); })) announce();
  });
}

void LauncherEntry::announce() const {
  // An empty mark travels as zero with its visible flag off, so a progress of 0 still shows a bar
  // while no progress hides it.
  GVariantDict marks;
  g_variant_dict_init(&marks, nullptr);
  g_variant_dict_insert(&marks, "progress", "d", progress_.value_or(0));
  g_variant_dict_insert(&marks, "progress-visible", "b", progress_.has_value());
  g_variant_dict_insert(&marks, "count", "x", gint64{count_.value_or(0)});
  g_variant_dict_insert(&marks, "count-visible", "b", count_.has_value());
  g_dbus_connection_emit_signal(bus_.get(), nullptr, "/com/canonical/unity/launcherentry/1",
                                "com.canonical.Unity.LauncherEntry", "Update",
                                g_variant_new("(s@a{sv})", address_.c_str(), g_variant_dict_end(&marks)), nullptr);
}

}  // namespace orvel
