#include "mods/mod_list.h"

#include "base/text.h"
#include "base/unicode.h"
#include "io/files.h"
#include "mods/mod_icons.h"
#include "mods/mod_metadata.h"
#include "profiles/profile_folders.h"

namespace orvel {
namespace {

ModMeta stand_in_metadata(const std::string& base_name, ModLoader profile_loader) {
  std::string_view id = base_name;
  while (id.ends_with(JAR_SUFFIX))
    id.remove_suffix(JAR_SUFFIX.size());
  return {
      .id = std::string(id),
      .name = base_name,
      .description = fmt::format("This jar isn't a {} mod, so the game won't load it.", loader_label(profile_loader)),
      .loader = profile_loader};
}

ModMeta listed_metadata(const Path& jar, const std::string& base_name, ModLoader profile_loader) {
  auto meta = read_mod_metadata(jar);
  if (!meta) return stand_in_metadata(base_name, profile_loader);
  if (meta->loader != profile_loader) {
    meta->description = fmt::format("This is a {} mod, so it won't load on {}.", loader_label(meta->loader),
                                    loader_label(profile_loader));
  }
  return std::move(*meta);
}

struct ListedJar {
  Path path;
  EntryInfo info;
};

ModEntry mod_entry_from_file(const ListedJar& jar, ModLoader profile_loader, const ModsFile& contents,
                             AssetScope* icons) {
  const auto file = utf8_lossy(jar.path.filename().string());
  const std::string base_name(strip_disabled_suffix(file));
  auto meta = listed_metadata(jar.path, base_name, profile_loader);
  ModEntry mod{.file = file,
               .id = std::move(meta.id),
               .name = std::move(meta.name),
               .version = std::move(meta.version),
               .description = std::move(meta.description),
               .authors = std::move(meta.authors),
               .enabled = is_enabled_name(file),
               .size = jar.info.size,
               .path = jar.path};
  if (meta.icon && icons) mod.icon = mod_icon_address(*icons, jar.path, jar.info.size, jar.info.modified_ns);
  if (const auto source = contents.sources.find(base_name); source != contents.sources.end()) {
    mod.project = source->second.project;
    if (!mod.icon) mod.icon = source->second.icon;
  }
  return mod;
}

}  // namespace

ModList scan_mods(const Path& mods_dir, std::string_view profile, const ModsFile& contents, AssetScope* icons) {
  const auto names =
      with_context(fmt::format("Could not list mods in {}", mods_dir), [&] { return list_names(mods_dir); });
  ModList mods;
  for (const auto& name : names) {
    if (!is_mod_file_name(name)) continue;
    const auto jar = mods_dir / name;
    const auto info = with_context("Could not read a mod entry", [&] { return inspect_entry(jar); });
    if (!info || !info->is_file()) continue;
    mods.push_back(mod_entry_from_file({jar, *info}, mod_profile_loader(profile), contents, icons));
  }
  std::ranges::stable_sort(mods, compare_names_ci, &ModEntry::name);
  return mods;
}

ModList list_mods(const AppHandle& app, std::string_view profile) {
  const auto mods_dir = instance_mods_dir(app, profile);
  return scan_mods(mods_dir, profile, read_mod_profiles(mods_dir), &app.mod_icons);
}

BaseNames enabled_base_names(const ModList& mods) {
  BaseNames names;
  for (const auto& mod : mods) {
    if (mod.enabled) names.insert(mod.base_name());
  }
  return names;
}

}  // namespace orvel
