/*
 * Reports, selects and removes a profile's shader packs. The packs are the entries of its
 * shaderpacks folder, and the choice among them is stored in iris.properties under two keys.
 * Nothing is remembered between calls: selecting and removing change the disk and then answer with
 * a status read anew. The paths to both places come from `shader_instance_dir`, which refuses a
 * profile without shaders.
 */
#include "content/shaders.h"

#include "base/text.h"
#include "base/unicode.h"
#include "content/content_folders.h"
#include "content/iris_properties.h"
#include "io/names.h"
#include "settings/folders.h"

namespace orvel {
namespace {

// The error text in `require_shader_profile` spells these versions out, so the two must change
// together.
constexpr std::array<std::string_view, 2> SHADER_PROFILES = {"1.20.4", "1.21.11"};
constexpr std::string_view PACK_NAME_PUNCTUATION = " '()+,-.[]_";
constexpr const char* ENABLE_KEY = "enableShaders";
constexpr const char* PACK_KEY = "shaderPack";

// The version is checked before it becomes part of a path. Callers that build on this get the
// check with it.
Path shader_instance_dir(const AppHandle& app, std::string_view version) {
  require_shader_profile(version);
  return game_dir(app) / "instances" / version;
}

Path iris_properties_path(const AppHandle& app, std::string_view version) {
  return shader_instance_dir(app, version) / "config" / "iris.properties";
}

std::vector<std::string> list_shader_packs(const Path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : with_context("Could not list shader packs", [&] { return list_folder(folder); })) {
    if (entry.info.is_folder() || has_extension(entry.name, ZIP_SUFFIX)) names.push_back(utf8_lossy(entry.name));
  }
  std::ranges::stable_sort(names, compare_names_ci);
  return names;
}

// Only the exact value "false" counts as off. With any other value, the named pack is the active
// one.
std::optional<std::string> active_pack(IrisProperties properties) {
  if (properties[ENABLE_KEY] == "false" || properties[PACK_KEY].empty()) return std::nullopt;
  return properties[PACK_KEY];
}

Path downloaded_pack(const AppHandle& app, std::string_view version, std::string_view name) {
  // Comes before the join, so that a name which is no plain child name cannot lead out of the
  // folder.
  check_shader_pack_name(name);
  auto path = shaderpacks_dir(app, version) / name;
  if (!path_exists(path)) throw Error("That shader pack isn't downloaded.");
  return path;
}

}  // namespace

bool is_shader_profile(std::string_view version) {
  return is_one_of(version, SHADER_PROFILES);
}

void require_shader_profile(std::string_view version) {
  if (!is_shader_profile(version)) throw Error("Shaders are available on 1.20.4 and 1.21.11.");
}

void check_shader_pack_name(std::string_view name) {
  if (!is_child_name(name)) throw Error("Invalid shader pack name.");
  // The suffix may be in any case. The length bounds come from the name itself and set no upper
  // limit; what is tested is the characters.
  if (!ends_with_ignore_case(name, ZIP_SUFFIX) || !is_word(name, 1, name.size(), PACK_NAME_PUNCTUATION)) {
    throw Error("That isn't a shader pack ZIP file.");
  }
}

Path shaderpacks_dir(const AppHandle& app, std::string_view version) {
  const auto folder = shader_instance_dir(app, version) / "shaderpacks";
  with_context("Could not create shader pack folder", [&] { create_folders(folder); });
  return folder;
}

// Answers a copy, so the result outlives the list, which callers often pass as a temporary.
std::optional<ModEntry> find_mod_by_id(const ModList& mods, std::string_view id) {
  const auto found = std::ranges::find(mods, id, &ModEntry::id);
  return found == mods.end() ? std::nullopt : std::optional(*found);
}

ShaderStatus shaders_status(const AppHandle& app, std::string_view version) {
  require_shader_profile(version);
  // Both start as true and each mod can only clear them. A missing mod clears both; one that is
  // there but switched off clears just `enabled`.
  ShaderStatus status{.version = std::string(version), .installed = true, .enabled = true};
  const auto mods = list_mods(app, version);
  for (const auto id : SHADER_MODS) {
    const auto mod = find_mod_by_id(mods, id);
    if (!mod) status.installed = false;
    if (!mod || !mod->enabled) status.enabled = false;
  }
  status.packs = list_shader_packs(shaderpacks_dir(app, version));
  status.active = active_pack(read_iris_properties(iris_properties_path(app, version)));
  return status;
}

ShaderStatus shaders_select(const AppHandle& app, std::string_view version, const std::optional<std::string>& pack) {
  const auto settings = iris_properties_path(app, version);
  if (pack) {
    // Called for its checks; the path is not needed. A bad or absent pack throws before the
    // settings are touched.
    downloaded_pack(app, version, *pack);
    write_iris_properties(settings, {{PACK_KEY, *pack}, {ENABLE_KEY, "true"}});
  } else {
    // Turning off the switch is enough: `active_pack` then answers nothing, whatever pack is
    // named.
    write_iris_properties(settings, {{ENABLE_KEY, "false"}});
  }
  return shaders_status(app, version);
}

ShaderStatus shaders_remove(const AppHandle& app, std::string_view version, const std::string& pack) {
  const auto settings = iris_properties_path(app, version);
  const auto path = downloaded_pack(app, version, pack);
  // Goes before the settings change, so a failed removal leaves the selection as it was.
  with_context("Could not remove shader pack", [&] { remove_tree(path); });
  // Compares the stored name, not the active pack, so a removed pack is also forgotten while
  // shaders are off. Removing another pack leaves the choice alone.
  if (read_iris_properties(settings)[PACK_KEY] == pack) {
    write_iris_properties(settings, {{PACK_KEY, ""}, {ENABLE_KEY, "false"}});
  }
  return shaders_status(app, version);
}

}  // namespace orvel
