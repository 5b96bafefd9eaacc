#include "mods/mods_signature.h"

#include "base/digest.h"
#include "io/files.h"
#include "mods/mod_names.h"
#include "mods/mods_file.h"
#include "profiles/profile_folders.h"

namespace orvel {

std::string mods_signature(const Path& mods_dir) {
  Digest digest(Algorithm::sha1);
  for (const auto& [name, path, info] : list_folder_sorted(mods_dir)) {
    const bool matters = name == MODS_FILE_NAME || is_mod_file_name(name);
    if (!matters || !info.is_file() || info.modified_ns < 0) continue;
    // A name holds no slash, so no two lists of files give the same text.
    digest.update(fmt::format("{}/{}/{}\n", name, info.size, info.modified_ns));
  }
  return digest.finish_hex();
}

std::string ModsSignatures::of(const AppHandle& app, std::string_view profile) {
  const auto folder = instance_dir(app, profile) / "mods";
  const std::lock_guard lock(mutex_);
  if (folder == folder_ && watch_ && !watch_->changed()) return last_;
  // Watched before it is looked through, so that no change falls between the two.
  folder_ = folder;
  watch_ = attempt([&] { return FolderWatch(folder); });
  last_ = mods_signature(folder);
  return last_;
}

}  // namespace orvel
