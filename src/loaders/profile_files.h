// The files that keep a version's installed loader profiles: one for Forge, and one that both Fabrics and the Orvel
// client share. Each is an install's last write, so its presence means that the loader is installed.
#pragma once

#include "game/version_files.h"
#include "loaders/loader_records.h"

namespace orvel {

// "Choose a supported Minecraft loader."
Error unsupported_loader();

// Holds {"build", "profile"} for Forge, and the bare profile otherwise. Fails for a name that has no such file.
Path loader_profile_path(const VersionFiles& version, std::string_view loader);

void save_forge_profile(const VersionFiles& version, std::string_view build, const LoaderProfile& profile);
void save_fabric_profile(const VersionFiles& version, const LoaderProfile& profile);

// Nothing when Forge is not installed, or its file is damaged.
std::optional<std::string> read_installed_forge_build(const VersionFiles& version);

}  // namespace orvel
