// Which Java a game runs with, and the runtimes that the launcher keeps for that. Executables are answered as text.
#pragma once

#include "downloads/download_state.h"
#include "game/game_host.h"
#include "settings/settings.h"

namespace orvel {

// For versions whose metadata names no Java.
inline constexpr uint32_t DEFAULT_JAVA_MAJOR = 8;

enum class RuntimeSource { latest, named_release, zulu7 };

struct RuntimeSpec {
  // The runtime's folder name.
  std::string id;
  uint32_t major = 0;
  RuntimeSource source = RuntimeSource::latest;
  // Adoptium's name for it, with `named_release`.
  std::optional<std::string> release;
};

// Rounds up to a runtime that the launcher manages: 8, 17, 21, or any newer one.
uint32_t required_java_major(uint32_t major);

// The player's own executable, which serves for Java 8 only. Fails when it is set but missing.
std::optional<std::string> configured_java_path(const Settings& settings, uint32_t major);

// Two old Forge versions start only on one particular runtime.
std::optional<RuntimeSpec> forge_runtime_override(std::string_view version, std::string_view loader);

// The configured executable, or that of the managed runtime, for the major that a version's metadata asks for.
std::string java_for_game(AppHandle& app, DownloadState& downloads, uint32_t major);

// Installs the runtime first when it is missing.
std::string ensure_java_runtime(AppHandle& app, DownloadState& downloads, const RuntimeSpec& runtime);

}  // namespace orvel
