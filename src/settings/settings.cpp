/*
 * Reads the settings over their defaults and writes them back as one whole document. Both ways of
 * changing them end in `settings_update`, which reads, patches and stores under one lock. Reading
 * alone takes no lock. A read tries this build's file first, then the previous build's, then uses
 * the defaults by themselves.
 */
#include "settings/settings.h"

#include <mutex>

#include "io/files.h"
#include "io/staging.h"
#include "settings/folders.h"

namespace orvel {
namespace {

std::mutex change_mutex;

Settings over_defaults(std::string_view text, const Path& path) {
  const auto stored =
      with_context(fmt::format("Could not parse settings at {}", path), [&] { return parse_json(text); });
  if (!stored.is_object()) throw Error("Settings at {} must be a JSON object.", path);
  auto settings = default_settings();
  // A stored value wins whatever its type, even null, and keys without a default are kept. Nested
  // objects are replaced, not merged.
  settings.update(stored);
  return settings;
}

void apply_patch(Settings& settings, const Json& patch) {
  if (!patch.is_object()) throw Error("Settings updates must be a JSON object.");
  // Compared before the update, after which both sides would be equal. Sending the current profile
  // again therefore does not restart the pending list.
  const bool new_graphics_profile =
      patch.contains("graphicsProfile") && member(patch, "graphicsProfile") != member(settings, "graphicsProfile");
  settings.update(patch);
  // Every version that takes a graphics profile has to receive the new one at its next launch.
  if (new_graphics_profile) settings["pendingProfile"] = default_settings()["pendingProfile"];
}

void store(const Settings& settings, const Path& path) {
  const auto folder = path.parent_path();
  with_context(fmt::format("Could not create settings directory {}", folder), [&] { create_folders(folder); });

  // Appends to the whole name, giving "settings.json.tmp" in the folder just created.
  const auto temporary = Path(path) += ".tmp";
  auto staged = with_context(fmt::format("Could not write temporary settings file {}", temporary), [&] {
    StagedFile file(path, temporary);
    file.write(pretty_json(settings));
    return file;
  });
  // The writing so far went to the temporary file, so an earlier failure leaves the stored
  // settings untouched.
  with_context(fmt::format("Could not save settings to {}", path), [&] { staged.commit(); });
}

Settings load_settings_with_defaults(const Path& current, const Path& previous) {
  auto text = with_context(fmt::format("Could not read settings from {}", current),
                           [&] { return read_text_if_exists(current); });
  // An existing file decides the outcome: if it is damaged this throws, and the previous build's
  // document is not tried.
  if (text) return over_defaults(*text, current);

  text = with_context(fmt::format("Could not read Electron settings from {}", previous),
                      [&] { return read_text_if_exists(previous); });
  return text ? over_defaults(*text, previous) : default_settings();
}

}  // namespace

Path settings_path(const AppHandle& app) {
  return app_data_dir(app) / "settings.json";
}

Path previous_settings_path(const AppHandle& app) {
  return shared_data_dir(app) / "settings.json";
}

Settings settings_get(const AppHandle& app) {
  return load_settings_with_defaults(settings_path(app), previous_settings_path(app));
}

Settings settings_set(const AppHandle& app, const Json& patch) {
  return settings_update(app, [&](const Settings&) { return patch; });
}

// `make_patch` runs with the lock held, so it must not call `settings_set` or `settings_update`
// itself. If it throws, nothing is stored.
Settings settings_update(const AppHandle& app, const std::function<Json(const Settings&)>& make_patch) {
  const std::lock_guard lock(change_mutex);
  auto settings = settings_get(app);
  apply_patch(settings, make_patch(settings));
  // Goes to this build's path even when the values came from the previous document, which is then
  // no longer consulted.
  store(settings, settings_path(app));
  return settings;
}

}  // namespace orvel
