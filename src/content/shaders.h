// A profile's shader packs, and which of them Iris is to use. All of it is allowed while a game runs.
#pragma once

#include "mods/mod_list.h"

namespace orvel {

// The mods that shader packs need. Each word is both a mod id and a Modrinth project.
inline constexpr std::array<std::string_view, 2> SHADER_MODS = {"iris", "sodium"};

struct ShaderStatus {
  std::string version;
  // Both speak of all the shader mods together.
  bool installed = false;
  bool enabled = false;
  std::vector<std::string> packs;
  // Not necessarily one of `packs`. Nothing while shaders are off.
  std::optional<std::string> active;

  void fields(auto& field) {
    field("version", version);
    field("installed", installed);
    field("enabled", enabled);
    field("packs", packs);
    field("active", active);
  }
};

bool is_shader_profile(std::string_view version);
void require_shader_profile(std::string_view version);

// Fails unless the name is a zip file's, of harmless characters only.
void check_shader_pack_name(std::string_view name);

// Created when missing.
Path shaderpacks_dir(const AppHandle& app, std::string_view version);

// The first mod with that id, on or off.
std::optional<ModEntry> find_mod_by_id(const ModList& mods, std::string_view id);

ShaderStatus shaders_status(const AppHandle& app, std::string_view version);

// Without a pack, switches shaders off.
ShaderStatus shaders_select(const AppHandle& app, std::string_view version, const std::optional<std::string>& pack);

// Deletes the pack for good.
ShaderStatus shaders_remove(const AppHandle& app, std::string_view version, const std::string& pack);

}  // namespace orvel
