/*
 * Loads and saves a mods folder's JSON record, where a change runs as one sequence of read, edit
 * and staged replacement under a lock.
 */
#include "mods/mods_file.h"

#include <mutex>

#include "io/files.h"
#include "io/staging.h"

namespace orvel {
namespace {

// One lock serves all folders, within this process only. It is not recursive, so a `change` must
// not call `update_mod_profiles` itself; `read_mod_profiles` does not take it.
std::mutex update_mutex;

void write_mod_profiles(const Path& mods_dir, const ModsFile& contents) {
  auto staged = with_context("Could not prepare mod profiles", [&] { return StagedFile(mods_dir / MODS_FILE_NAME); });
  with_context("Could not save mod profiles", [&] { staged.write(pretty_json(contents)); });
  with_context("Could not replace mod profiles", [&] { staged.commit(); });
}

}  // namespace

ModsFile read_mod_profiles(const Path& mods_dir) {
  const auto text =
      with_context("Could not read mod profiles", [&] { return read_file_if_exists(mods_dir / MODS_FILE_NAME); });
  if (!text) return {};
  return with_context("The mod profile data is invalid", [&] { return parse_record<ModsFile>(*text); });
}

ModsFile update_mod_profiles(const Path& mods_dir, const std::function<void(ModsFile&)>& change) {
  const std::lock_guard lock(update_mutex);
  auto contents = read_mod_profiles(mods_dir);
  change(contents);
  write_mod_profiles(mods_dir, contents);
  return contents;
}

}  // namespace orvel
