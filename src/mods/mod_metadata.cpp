/*
 * Turns the descriptor inside a jar into a ModMeta. `read_mod_metadata` tries the Fabric, Forge
 * and old Forge readers in turn on one open archive, takes the first that finds a mod id, and then
 * shortens the description and the authors for display. A reader answers nothing when its
 * descriptor is missing or names no id, which passes the jar on to the next.
 * `read_mod_dependencies` works apart from this: it opens the jar itself and chooses the format by
 * which descriptor it can read.
 */
#include "mods/mod_metadata.h"

#include "base/text.h"
#include "base/unicode.h"
#include "mods/jar_entries.h"
#include "profiles/profile_name.h"

namespace orvel {
namespace {

constexpr size_t MAX_DESCRIPTION_CHARS = 300;
constexpr size_t MAX_LISTED_AUTHORS = 4;

using Texts = std::vector<std::string>;

std::string text_or_empty(const Json& object, std::string_view key) {
  return text_at(object, key).value_or("");
}

Texts texts_in(const Json& array) {
  Texts texts;
  for (const auto& element : elements(array)) {
    if (auto text = as_text(element)) texts.push_back(std::move(*text));
  }
  return texts;
}

// A missing entry gives a null Json. The callers look into it without a check of their own, so it
// ends as a mod without an id.
Json read_json_descriptor(ZipReader& jar, std::string_view name) {
  const auto text = read_zip_entry_capped(jar, name, MOD_JSON_CAP);
  return text ? parse_mod_json_descriptor(*text) : Json();
}

// Authors may be plain texts or objects with a name, even mixed: ["Ann", {"name": "Bo"}] gives Ann
// and Bo. Anything else is skipped.
Texts fabric_authors(const Json& authors) {
  Texts names;
  for (const auto& author : elements(authors)) {
    if (auto name = author.is_object() ? text_at(author, "name") : as_text(author)) names.push_back(std::move(*name));
  }
  return names;
}

// Either a path, or a path for each size.
std::string fabric_icon_path(const Json& icon) {
  // With a path for each size the last entry is taken, in the order that Json keeps them; the
  // sizes are not compared as numbers. The check for an empty object is needed because `back` must
  // not be called on one.
  return as_text(icon.is_object() && !icon.empty() ? icon.back() : icon).value_or("");
}

std::optional<ModMeta> read_fabric_mod(ZipReader& jar) {
  const auto mod = read_json_descriptor(jar, FABRIC_DESCRIPTOR);
  // An id of white space alone counts as none, so the jar is still offered to the Forge readers.
  const std::string id(trim(text_or_empty(mod, "id")));
  if (id.empty()) return std::nullopt;
  return ModMeta{.id = id,
                 .name = text_at(mod, "name").value_or(id),
                 .version = text_or_empty(mod, "version"),
                 .description = text_or_empty(mod, "description"),
                 .authors = fabric_authors(member(mod, "authors")),
                 .icon = read_jar_icon(jar, fabric_icon_path(member(mod, "icon"))),
                 .loader = ModLoader::fabric};
}

std::string forge_version(ZipReader& jar, const Json& mod) {
  const auto version = text_or_empty(mod, "version");
  // This placeholder is how a Forge descriptor says that the version stands in the jar's manifest.
  return version == "${file.jarVersion}" ? read_manifest_version(jar) : version;
}

// Either a list, or one text with commas.
Texts forge_authors(const Json& authors) {
  const auto line = as_text(authors).value_or("");
  // Anything but a text that is not empty is read as a list. "Ann, Bo" is split at the comma and
  // trimmed to Ann and Bo.
  if (line.empty()) return texts_in(authors);
  Texts names;
  for (const auto name : split(line, ','))
    names.emplace_back(trim(name));
  return names;
}

std::optional<ModMeta> read_forge_mod(ZipReader& jar) {
  auto text = read_zip_entry_capped(jar, FORGE_DESCRIPTOR, MOD_TOML_CAP);
  // The NeoForge descriptor is read when the Forge one is not there, and the mod counts as Forge
  // either way.
  if (!text) text = read_zip_entry_capped(jar, NEOFORGE_DESCRIPTOR, MOD_TOML_CAP);
  if (!text) return std::nullopt;

  const auto descriptor = parse_toml_descriptor(*text);
  const auto& mods = elements(member(descriptor, "mods"));
  if (mods.empty()) return std::nullopt;
  // A jar may declare several mods; the first one stands for the whole jar.
  const auto& mod = mods.front();
  const auto id = text_or_empty(mod, "modId");
  if (id.empty()) return std::nullopt;
  // A missing name and an empty one both give way to the id.
  const auto name = text_or_empty(mod, "displayName");
  // TOML descriptions often run over several lines, so each run of white space becomes one space:
  // "Adds\n  ores" is shown as "Adds ores".
  return ModMeta{.id = id,
                 .name = name.empty() ? id : name,
                 .version = forge_version(jar, mod),
                 .description = join(split_white_space(text_or_empty(mod, "description")), " "),
                 .authors = forge_authors(member(mod, "authors")),
                 .icon = read_jar_icon(jar, text_or_empty(mod, "logoFile")),
                 .loader = ModLoader::forge};
}

std::optional<ModMeta> read_old_forge_mod(ZipReader& jar) {
  const auto descriptor = read_json_descriptor(jar, OLD_FORGE_DESCRIPTOR);
  // The old descriptor is either the list of mods itself or an object that holds the list under
  // "modList".
  const auto& mods = elements(descriptor.is_array() ? descriptor : member(descriptor, "modList"));
  if (mods.empty()) return std::nullopt;
  const auto& mod = mods.front();
  const std::string id(trim(text_or_empty(mod, "modid")));
  if (id.empty()) return std::nullopt;
  // "authorList" wins whenever the key is there, even if its list is empty; "authors" is the
  // fallback.
  return ModMeta{.id = id,
                 .name = text_at(mod, "name").value_or(id),
                 .version = forge_version(jar, mod),
                 .description = text_or_empty(mod, "description"),
                 .authors = texts_in(member(mod, mod.contains("authorList") ? "authorList" : "authors")),
                 .icon = read_jar_icon(jar, text_or_empty(mod, "logoFile")),
                 .loader = ModLoader::forge};
}

Texts fabric_dependencies(const Json& descriptor) {
  Texts ids;
  const auto& depends = member(descriptor, "depends");
  // Ids are the keys of an object here. An array has to be turned away, since `items` would give
  // its positions as keys.
  if (!depends.is_object()) return ids;
  for (const auto& dependency : depends.items())
    ids.push_back(dependency.key());
  return ids;
}

// The dependencies are grouped by the mod that has them, so `mod_id` must be written as it stands
// in the descriptor.
Texts forge_dependencies(const Json& descriptor, std::string_view mod_id) {
  Texts ids;
  for (const auto& dependency : elements(member(member(descriptor, "dependencies"), mod_id))) {
    const auto id = text_at(dependency, "modId");
    // A dependency that leaves out "mandatory" is not counted as required.
    if (id && bool_at(dependency, "mandatory") == true) ids.push_back(*id);
  }
  return ids;
}

}  // namespace

std::string_view loader_label(ModLoader loader) {
  return loader == ModLoader::forge ? "Forge" : "Fabric";
}

ModLoader mod_profile_loader(std::string_view profile) {
  return is_forge_profile(profile) ? ModLoader::forge : ModLoader::fabric;
}

std::optional<ModMeta> read_mod_metadata(const Path& jar) {
  auto archive = open_jar(jar);
  return archive ? read_mod_metadata(*archive) : std::nullopt;
}

std::optional<ModMeta> read_mod_metadata(ZipReader& jar) {
  // The order decides for a jar with several descriptors: one with a usable Fabric id is reported
  // as Fabric, whatever else it holds.
  for (const auto read_format : {read_fabric_mod, read_forge_mod, read_old_forge_mod}) {
    auto meta = read_format(jar);
    if (!meta) continue;
    meta->description = std::string(take_chars(meta->description, MAX_DESCRIPTION_CHARS));
    // The minimum keeps `resize` from growing the list: six authors are cut to four, but two stay
    // two and get no empty names after them.
    meta->authors.resize(std::min(meta->authors.size(), MAX_LISTED_AUTHORS));
    return meta;
  }
  return std::nullopt;
}

std::vector<std::string> read_mod_dependencies(const Path& jar, std::string_view mod_id) {
  auto archive = open_jar(jar);
  if (!archive) return {};
  // Once the Fabric descriptor can be read its answer is final, even if it names no dependencies.
  if (const auto text = read_zip_entry_capped(*archive, FABRIC_DESCRIPTOR, MOD_JSON_CAP)) {
    return fabric_dependencies(parse_mod_json_descriptor(*text));
  }
  if (const auto text = read_zip_entry_capped(*archive, FORGE_DESCRIPTOR, MOD_JSON_CAP)) {
    return forge_dependencies(parse_toml_descriptor(*text), mod_id);
  }
  return {};
}

}  // namespace orvel
