/*
 * Installs the mods in `SHADER_MODS` for a profile and switches them on or off. Enabling installs
 * what is missing before it switches on what is off, while disabling removes nothing. The
 * automatic installation notes each finished profile in the settings and skips it from then on.
 */
#include "content/shader_mods.h"

#include "base/text.h"
#include "mods/mod_actions.h"
#include "mods/modrinth/install.h"
#include "settings/settings.h"

namespace orvel {
namespace {

constexpr const char* AUTO_INSTALLED_KEY = "shadersAutoInstalled";

// Turns a missing mod into an error, for the places where an installation must already have
// brought it.
ModEntry provided_mod(const ModList& mods, std::string_view id) {
  auto mod = find_mod_by_id(mods, id);
  if (!mod) throw Error("The installation did not provide {}.", id);
  return std::move(*mod);
}

void install_shader_mods(AppHandle& app, DownloadState& downloads, std::string_view version) {
  for (const auto id : SHADER_MODS) {
    // Listed afresh, since one mod may have brought the other along.
    if (find_mod_by_id(list_mods(app, version), id)) continue;
    // Called for its check alone: an installation that reports success without the mod in its list
    // fails here.
    provided_mod(install_modrinth_mod(app, downloads, version, id).mods, id);
  }
}

}  // namespace

ShaderStatus shaders_enable(AppHandle& app, DownloadState& downloads, std::string_view version) {
  require_shader_profile(version);
  install_shader_mods(app, downloads, version);
  for (const auto id : SHADER_MODS) {
    // Listed again in each round, so that `mod.file` is the name after any installation or switch
    // before it.
    const auto mod = provided_mod(list_mods(app, version), id);
    if (!mod.enabled) mods_toggle(app, version, mod.file, true);
  }
  return shaders_status(app, version);
}

ShaderStatus shaders_disable(const AppHandle& app, std::string_view version) {
  require_shader_profile(version);
  for (const auto& mod : list_mods(app, version)) {
    // Switches off every mod with a matching id, even when two files share one; enabling looks
    // only at the first.
    if (mod.enabled && is_one_of(mod.id, SHADER_MODS)) mods_toggle(app, version, mod.file, false);
  }
  return shaders_status(app, version);
}

void shaders_auto_install(AppHandle& app, DownloadState& downloads, std::string_view version) {
  if (!is_shader_profile(version)) return;
  const Json profile = std::string(version);
  if (is_one_of(profile, elements(member(settings_get(app), AUTO_INSTALLED_KEY)))) return;

  // A failure leaves the function here, before the profile is noted, so the next call tries again.
  install_shader_mods(app, downloads, version);
  settings_update(app, [&](const Settings& settings) {
    // Read afresh inside the update, as the settings may have changed during the installation. The
    // second check keeps the profile from being noted twice.
    auto profiles = elements(member(settings, AUTO_INSTALLED_KEY));
    if (!is_one_of(profile, profiles)) profiles.push_back(profile);
    return Json{{AUTO_INSTALLED_KEY, profiles}};
  });
}

}  // namespace orvel
