// What a jar says about itself, from a Fabric, Forge, NeoForge or old Forge descriptor. Reading never fails.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "io/zip.h"

namespace orvel {

// NeoForge counts as Forge, and Legacy Fabric as Fabric.
enum class ModLoader { fabric, forge };

// "Fabric" or "Forge".
std::string_view loader_label(ModLoader loader);
// The loader that a profile's mods must be made for.
ModLoader mod_profile_loader(std::string_view profile);

struct ModMeta {
  // Never empty.
  std::string id;
  std::string name;
  std::string version;
  std::string description;
  std::vector<std::string> authors;
  // The bytes of a picture that the pages may be given.
  std::optional<std::string> icon;
  ModLoader loader{};
};

std::optional<ModMeta> read_mod_metadata(const Path& jar);
std::optional<ModMeta> read_mod_metadata(ZipReader& jar);

// The ids of the mods that the jar requires, as it writes them.
std::vector<std::string> read_mod_dependencies(const Path& jar, std::string_view mod_id);

}  // namespace orvel
