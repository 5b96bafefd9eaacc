#include "mods/mods_signature.h"

#include "io/files.h"
#include "mods/mod_names.h"
#include "mods/mods_file.h"
#include "profiles/profile_folders.h"

namespace orvel {

std::vector<FileSignature> mods_signature(const AppHandle& app, std::string_view profile) {
  std::vector<FileSignature> signature;
  for (const auto& [name, path, info] : list_folder_sorted(instance_dir(app, profile) / "mods")) {
    const bool matters = name == MODS_FILE_NAME || is_valid_mod_file_name(name);
    if (matters && info.is_file() && info.modified_ns >= 0) signature.emplace_back(name, info.size, info.modified_ns);
  }
  return signature;
}

}  // namespace orvel
