/*
 * Keeps named sets of mods in the ModsFile of a profile's mods folder and switches the folder to
 * one of them. Setting, saving and deleting each hand a change to `update_mod_profiles` and answer
 * with the sets that it returns. Applying leaves the stored sets alone and works on the jars
 * through `switch_mod`. Sets hold base names, so they mean the same whichever mods are on at the
 * moment.
 */
#include "mods/mod_profiles.h"

#include "base/unicode.h"
#include "mods/mod_switch.h"
#include "profiles/profile_folders.h"

namespace orvel {
namespace {

constexpr size_t MAX_MOD_PROFILES = 12;
constexpr size_t MAX_PROFILE_NAME_CHARS = 24;

// A long name is cut, not refused, so two names with the same first 24 characters stand for the
// same set and the later one replaces the earlier.
std::string clean_profile_name(std::string_view name) {
  const auto trimmed = trim(name);
  if (trimmed.empty()) throw Error("Give the profile a name.");
  return std::string(take_chars(trimmed, MAX_PROFILE_NAME_CHARS));
}

bool has_room_for(const ModProfiles& profiles, const std::string& name) {
  // With 12 sets stored, a new name is refused but an existing one can still be overwritten.
  return profiles.contains(name) || profiles.size() < MAX_MOD_PROFILES;
}

// In their order, without repeats.
std::vector<std::string> profile_base_names(const std::vector<std::string>& files) {
  std::vector<std::string> names;
  BaseNames seen;
  for (const auto& file : files) {
    validate_mod_file_name(file);
    const std::string name(strip_disabled_suffix(file));
    // Repeats are found after the suffix is gone, so "a.jar" and "a.jar.disabled" are stored once,
    // as "a.jar".
    if (seen.insert(name).second) names.push_back(name);
  }
  return names;
}

// Stored names may have come from the folder itself, so they are not held to the rule for names from the pages.
BaseNames profile_base_set(const std::vector<std::string>& stored) {
  BaseNames names;
  for (const auto& file : stored) {
    if (!is_mod_file_name(file)) throw Error("That isn't one of your mods.");
    names.emplace(strip_disabled_suffix(file));
  }
  return names;
}

}  // namespace

ModProfiles mods_profiles(const AppHandle& app, std::string_view profile) {
  return read_mod_profiles(instance_mods_dir(app, profile)).profiles;
}

ModProfiles mods_set_profile(const AppHandle& app, std::string_view profile, std::string_view name,
                             const std::vector<std::string>& files) {
  const auto mods_dir = instance_mods_dir(app, profile);
  const auto stored_name = clean_profile_name(name);
  const auto store = [&](ModsFile& contents) {
    // Room is checked inside the update, on the very contents that are about to change, and before
    // anything is assigned.
    if (!has_room_for(contents.profiles, stored_name)) throw Error("You can keep up to 12 modpacks.");
    contents.profiles[stored_name] = profile_base_names(files);
  };
  return update_mod_profiles(mods_dir, store).profiles;
}

ModProfiles mods_save_profile(const AppHandle& app, std::string_view profile, std::string_view name) {
  const auto mods_dir = instance_mods_dir(app, profile);
  const auto stored_name = clean_profile_name(name);
  const auto store = [&](ModsFile& contents) {
    if (!has_room_for(contents.profiles, stored_name)) throw Error("You can keep up to 12 profiles.");
    std::vector<std::string> enabled;
    // Scanned without an icon scope, since just the names and the on or off state are used.
    for (const auto& mod : scan_mods(mods_dir, profile, contents)) {
      if (mod.enabled) enabled.push_back(mod.base_name());
    }
    contents.profiles[stored_name] = std::move(enabled);
  };
  return update_mod_profiles(mods_dir, store).profiles;
}

ModList mods_apply_profile(const AppHandle& app, std::string_view profile, const std::string& name) {
  const auto mods_dir = instance_mods_dir(app, profile);
  const auto contents = read_mod_profiles(mods_dir);
  // The name is looked up as given, neither trimmed nor cut, so it must be written as it was
  // stored.
  const auto stored = contents.profiles.find(name);
  if (stored == contents.profiles.end()) throw Error("That profile doesn't exist.");

  // Built before the first switch, so that a bad stored name fails while all mods are still as
  // they were.
  const auto wanted = profile_base_set(stored->second);
  // Goes through the jars in the folder, so a name in the set that is not installed is passed
  // over.
  for (const auto& mod : scan_mods(mods_dir, profile, contents))
    switch_mod(mod.path, wanted.contains(mod.base_name()));
  // Switching changes file names, so the list is read again; the entries scanned above may hold
  // old paths.
  return list_mods(app, profile);
}

ModProfiles mods_delete_profile(const AppHandle& app, std::string_view profile, const std::string& name) {
  // Erasing a name that is not stored changes nothing and is no error.
  const auto erase = [&](ModsFile& contents) { contents.profiles.erase(name); };
  return update_mod_profiles(instance_mods_dir(app, profile), erase).profiles;
}

}  // namespace orvel
