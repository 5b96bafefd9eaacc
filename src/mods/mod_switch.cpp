/*
 * Renames jars between their enabled and disabled names. A name from a page is first resolved by
 * listed_mod_path and then takes the same route as a listed mod's path.
 */
#include "mods/mod_switch.h"

#include "mods/mod_names.h"
#include "platform/file_system.h"

namespace orvel {

void set_mod_enabled(const Path& mods_dir, std::string_view file, bool enabled) {
  switch_mod(listed_mod_path(mods_dir, file), enabled);
}

Path switch_mod(const Path& jar, bool enabled) {
  const auto file = jar.filename().string();
  // Asking for the state the jar already has succeeds without touching the disk.
  if (is_enabled_name(file) == enabled) return jar;

  const auto mods_dir = jar.parent_path();
  const auto target = enabled ? std::string(strip_disabled_suffix(file)) : disabled_name(file);
  const bool moved = with_context("Could not change the mod's enabled state", [&] {
    // A file that the lookup finds and a move that answers false both lead to the same error
    // below.
    return !find_mod_file(mods_dir, target) && move_without_replacing(jar, mods_dir / target);
  });
  if (!moved) throw mod_already_exists(target);
  return mods_dir / target;
}

Error mod_already_exists(std::string_view name) {
  return Error("A mod named {} already exists.", name);
}

void remove_disabled_twin(const Path& mods_dir, std::string_view name) {
  with_context(fmt::format("Could not replace the disabled mod {}", name), [&] {
    if (const auto twin = find_mod_file(mods_dir, disabled_name(name))) remove_entry(*twin);
  });
}

}  // namespace orvel
