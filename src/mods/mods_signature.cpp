#include "mods/mods_signature.h"

#include "base/digest.h"
#include "io/files.h"
#include "mods/mod_names.h"
#include "mods/mods_file.h"
#include "profiles/profile_folders.h"

namespace orvel {

std::string mods_signature(const AppHandle& app, std::string_view profile) {
  Digest digest(Algorithm::sha1);
  for (const auto& [name, path, info] : list_folder_sorted(instance_dir(app, profile) / "mods")) {
    const bool matters = name == MODS_FILE_NAME || is_valid_mod_file_name(name);
    if (!matters || !info.is_file() || info.modified_ns < 0) continue;
    // A name holds no slash, so no two lists of files give the same text.
    digest.update(fmt::format("{}/{}/{}\n", name, info.size, info.modified_ns));
  }
  return digest.finish_hex();
}

}  // namespace orvel
