// Bounded reads of single entries of a jar or pack. Nothing here fails: what cannot be used counts as absent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "io/zip.h"
#include "io/zip_end.h"

namespace orvel {

inline constexpr std::string_view FABRIC_DESCRIPTOR = "fabric.mod.json";
inline constexpr std::string_view FORGE_DESCRIPTOR = "META-INF/mods.toml";
inline constexpr std::string_view NEOFORGE_DESCRIPTOR = "META-INF/neoforge.mods.toml";
inline constexpr std::string_view OLD_FORGE_DESCRIPTOR = "mcmod.info";
inline constexpr uint64_t MOD_JSON_CAP = 1024 * 1024;
inline constexpr uint64_t MOD_TOML_CAP = 2 * 1024 * 1024;

std::optional<ZipReader> open_jar(const Path& path);
// How the file ends as an archive; `none` when it cannot be read.
ZipEnd read_jar_end(const Path& path);

// Nothing when the entry is missing, damaged, or larger than `cap`, be it as declared or once inflated.
std::optional<std::string> read_zip_entry_capped(ZipReader& archive, std::string_view name, uint64_t cap);

// The manifest's "Implementation-Version"; empty when there is none.
std::string read_manifest_version(ZipReader& jar);

// The bytes of the picture at `path`, when the pages may be given it.
std::optional<std::string> read_jar_icon(ZipReader& jar, std::string_view path);

// A descriptor as a generic document; null when the text is not valid. TOML's dates and times become null.
Json parse_json_descriptor(std::string_view text);
// A mod's JSON descriptor as the loaders read it: raw control characters inside strings are taken as they are.
Json parse_mod_json_descriptor(std::string_view text);
Json parse_toml_descriptor(std::string_view text);

}  // namespace orvel
