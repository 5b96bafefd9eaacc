#include "mods/add_mods.h"

#include "mods/mod_fit.h"
#include "mods/mod_switch.h"
#include "profiles/profile_folders.h"

namespace orvel {
namespace {

constexpr size_t MAX_DROPPED_MODS = 50;

bool is_mod_for_profile(const std::string& bytes, std::string_view profile) {
  auto jar = attempt([&] { return ZipReader::from_bytes(bytes); });
  const auto meta = jar ? read_mod_metadata(*jar) : std::nullopt;
  return meta && mod_fits_profile(*meta, profile, {});
}

// Answers false when the name is taken or no file can be created.
bool create_mod_file(const Path& mods_dir, const std::string& name, std::string_view bytes) {
  auto staged = attempt([&] { return StagedFile(mods_dir / name); });
  if (!staged) return false;
  return with_context(fmt::format("Could not copy mod {}", name), [&] {
    if (find_mod_file(mods_dir, name)) return false;
    staged->write(bytes);
    return staged->commit_without_replacing();
  });
}

bool add_mod(const Path& mods_dir, std::string_view profile, IncomingModFile& file) {
  if (!is_valid_mod_file_name(file.name) || !is_enabled_name(file.name)) return false;
  const auto bytes = file.take(MAX_MOD_FILE_BYTES);
  if (!bytes || !is_mod_for_profile(*bytes, profile)) return false;
  if (!create_mod_file(mods_dir, file.name, *bytes)) return false;
  remove_disabled_twin(mods_dir, file.name);
  return true;
}

}  // namespace

ModAddResult mods_add_files(const AppHandle& app, std::string_view profile, std::vector<IncomingModFile> files) {
  const auto mods_dir = instance_mods_dir(app, profile);
  ModAddResult result;
  size_t count = 0;
  for (auto& file : files) {
    const bool added = ++count <= MAX_DROPPED_MODS && add_mod(mods_dir, profile, file);
    (added ? result.added : result.rejected).push_back(file.name);
  }
  result.mods = list_mods(app, profile);
  return result;
}

}  // namespace orvel
