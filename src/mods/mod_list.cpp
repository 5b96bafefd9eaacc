/*
 * Builds the list of mods that a profile's folder holds. The profile's folder and its stored
 * ModsFile go into `scan_mods`, which collects the jars, has `listed_jars()` read what they say,
 * joins both by position and sorts the result by display name. The `listed_jars()` store outlives
 * a single scan, so each scan also tells it which jars are still there. A jar without readable
 * metadata, or made for another loader, stays in the list with a description that says why it
 * won't load.
 */
#include "mods/mod_list.h"

#include "base/text.h"
#include "base/unicode.h"
#include "io/files.h"
#include "mods/listed_jars.h"
#include "mods/mod_icons.h"
#include "profiles/profile_folders.h"

namespace orvel {
namespace {

ModMeta stand_in_metadata(const std::string& base_name, ModLoader profile_loader) {
  std::string_view id = base_name;
  // Takes off repeated suffixes, so "a.jar.jar" gives the id "a". The match is exact in case:
  // "a.JAR" keeps its ending.
  while (id.ends_with(JAR_SUFFIX))
    id.remove_suffix(JAR_SUFFIX.size());
  return {
      .id = std::string(id),
      .name = base_name,
      .description = fmt::format("This jar isn't a {} mod, so the game won't load it.", loader_label(profile_loader)),
      .loader = profile_loader};
}

ModMeta listed_metadata(std::optional<ModMeta> meta, const std::string& base_name, ModLoader profile_loader) {
  if (!meta) return stand_in_metadata(base_name, profile_loader);
  // The description alone is replaced, so the mod keeps its real name, version and loader.
  if (meta->loader != profile_loader) {
    meta->description = fmt::format("This is a {} mod, so it won't load on {}.", loader_label(meta->loader),
                                    loader_label(profile_loader));
  }
  return std::move(*meta);
}

using ListedJar = std::pair<Path, EntryInfo>;

ModEntry mod_entry_from_file(const ListedJar& jar, ListedMeta listed, ModLoader profile_loader,
                             const ModsFile& contents, AssetScope* icons) {
  const auto& [path, info] = jar;
  const auto file = utf8_lossy(path.filename().string());
  // Sources are stored under the base name, so a mod finds its source whether it is on or off.
  const std::string base_name(strip_disabled_suffix(file));
  auto meta = listed_metadata(std::move(listed.meta), base_name, profile_loader);
  ModEntry mod{.file = file,
               .id = std::move(meta.id),
               .name = std::move(meta.name),
               .version = std::move(meta.version),
               .description = std::move(meta.description),
               .authors = std::move(meta.authors),
               .enabled = is_enabled_name(file),
               .size = info.size,
               .path = path};
  // The jar's own icon goes first; the source's icon fills in when the jar has none or when no
  // scope was given.
  if (listed.has_icon && icons) mod.icon = mod_icon_address(*icons, path, info.size, info.modified_ns);
  if (const auto source = contents.sources.find(base_name); source != contents.sources.end()) {
    mod.project = source->second.project;
    if (!mod.icon) mod.icon = source->second.icon;
  }
  return mod;
}

// The folder's jars in the order of their names, links and folders left out.
std::vector<ListedJar> jars_in(const Path& mods_dir) {
  const auto names =
      with_context(fmt::format("Could not list mods in {}", mods_dir), [&] { return list_names(mods_dir); });
  std::vector<ListedJar> jars;
  for (const auto& name : names) {
    if (!is_mod_file_name(name)) continue;
    auto jar = mods_dir / name;
    const auto info = with_context("Could not read a mod entry", [&] { return inspect_entry(jar); });
    // An entry for which nothing is found any more is passed over and does not fail the whole
    // list.
    if (info && info->is_file()) jars.emplace_back(std::move(jar), *info);
  }
  return jars;
}

void forget_missing_jars(const Path& mods_dir, const std::vector<ListedJar>& jars) {
  std::set<std::string> present;
  for (const auto& [path, info] : jars)
    present.insert(path.native());
  listed_jars().keep_only(mods_dir, present);
}

// As a stable sort with `compare_names_ci` orders them, with each name lowered once rather than at every comparison.
ModList sorted_by_name(ModList mods) {
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(mods.size());
  for (size_t index = 0; index < mods.size(); ++index)
    keys.emplace_back(to_lower(mods[index].name), index);
  // Comparing the lowered name alone leaves equal names in the order they came in. "Zoom" and
  // "alpha" give the keys ("zoom", 0) and ("alpha", 1), which sort to the indices 1, 0.
  std::ranges::stable_sort(keys, std::less{}, &std::pair<std::string, size_t>::first);
  ModList sorted;
  sorted.reserve(mods.size());
  // Each index stands in the keys once, so no mod is moved from twice.
  for (const auto& [key, index] : keys)
    sorted.push_back(std::move(mods[index]));
  return sorted;
}

}  // namespace

ModList scan_mods(const Path& mods_dir, std::string_view profile, const ModsFile& contents, AssetScope* icons) {
  const auto jars = jars_in(mods_dir);
  // The answers are matched to the jars by index below, so they must come in the same order and
  // number.
  auto listed = listed_jars().read(jars);
  forget_missing_jars(mods_dir, jars);
  ModList mods;
  mods.reserve(jars.size());
  for (size_t index = 0; index < jars.size(); ++index)
    mods.push_back(
        mod_entry_from_file(jars[index], std::move(listed[index]), mod_profile_loader(profile), contents, icons));
  return sorted_by_name(std::move(mods));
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
