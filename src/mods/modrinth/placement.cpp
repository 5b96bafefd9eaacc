#include "mods/modrinth/placement.h"

#include "base/text.h"
#include "io/files.h"
#include "io/names.h"
#include "mods/mod_metadata.h"
#include "mods/mod_names.h"
#include "mods/mod_switch.h"

namespace orvel {
namespace {

// The files that a key of `sources` stands for. A key that is no mod's name stands for none.
std::vector<Path> recorded_files(const Path& mods_dir, const std::string& name) {
  if (!is_child_name(name) || !is_mod_file_name(name)) return {};
  std::vector<Path> files{mods_dir / name, mods_dir / disabled_name(name)};
  std::erase_if(files, [](const Path& file) { return !is_file(file); });
  return files;
}

// The switched-on jars, other than `name`, that hold the mod `mod_id` however they came: the game refuses two of one
// mod, so a jar without a recorded source counts too.
std::vector<Path> enabled_namesakes(const Path& mods_dir, const std::string& name, std::string_view mod_id) {
  std::vector<Path> jars;
  for (const auto& entry : list_folder_sorted(mods_dir)) {
    if (!entry.info.is_file() || !is_enabled_name(entry.name) || equals_ignore_case(entry.name, name)) continue;
    const auto meta = read_mod_metadata(entry.path);
    if (meta && equals_ignore_case(meta->id, mod_id)) jars.push_back(entry.path);
  }
  return jars;
}

// What the new jar replaces: the project's other recorded files, the jar of its own name in another case, and every
// other switched-on jar of the same mod. The switched-on ones come first.
std::vector<Path> older_files(const Path& mods_dir, const ModsFile& contents, const std::string& name,
                              const ModSource& source, std::string_view mod_id) {
  auto files = enabled_namesakes(mods_dir, name, mod_id);
  const auto namesake = find_mod_file(mods_dir, name);
  if (namesake && namesake->filename() != name && is_plain_file(*namesake)) files.push_back(*namesake);
  for (const auto& [recorded, recorded_source] : contents.sources) {
    if (recorded_source.project != source.project || recorded == name) continue;
    for (auto& file : recorded_files(mods_dir, recorded))
      files.push_back(std::move(file));
  }
  std::ranges::sort(files);
  const auto [end, last] = std::ranges::unique(files);
  files.erase(end, last);
  std::ranges::stable_partition(files, [](const Path& file) { return is_enabled_name(file.filename().string()); });
  return files;
}

// Moves the jar over a switched-on older one first, if there is one, and then to its own name, so that at every moment
// the folder holds one jar of the mod.
void move_in(const Path& mods_dir, const Path& jar, const std::vector<Path>& older) {
  const auto target = mods_dir / jar.filename();
  if (!older.empty() && is_enabled_name(older.front().filename().string())) {
    move_replacing(jar, older.front());
    move_replacing(older.front(), target);
  } else {
    move_replacing(jar, target);
  }
}

// With the project's other records, also of jars that are gone.
void remove_older(ModsFile& contents, const std::vector<Path>& older, const std::string& name,
                  std::string_view project) {
  for (const auto& file : older) {
    const auto older_name = file.filename().string();
    with_context(fmt::format("Could not replace old mod {}", older_name), [&] { remove_entry(file); });
    contents.sources.erase(std::string(strip_disabled_suffix(older_name)));
  }
  std::erase_if(contents.sources,
                [&](const auto& entry) { return entry.second.project == project && entry.first != name; });
}

}  // namespace

void place_modrinth_mod(const Path& mods_dir, const Path& jar, const ModSource& source, std::string_view mod_id) {
  const auto name = jar.filename().string();
  // Recorded before the jar moves in, so that whatever a sudden end leaves, the next install knows the jar as its own.
  update_mod_profiles(mods_dir, [&](ModsFile& contents) { contents.sources[name] = source; });
  update_mod_profiles(mods_dir, [&](ModsFile& contents) {
    const auto older = older_files(mods_dir, contents, name, source, mod_id);
    move_in(mods_dir, jar, older);
    remove_disabled_twin(mods_dir, name);
    // The first may have been moved away already.
    remove_older(contents, older, name, source.project);
    contents.sources[name] = source;
  });
}

std::optional<std::string> find_installed_project(const Path& mods_dir, std::string_view project) {
  for (const auto& [name, source] : read_mod_profiles(mods_dir).sources) {
    if (source.project == project && !recorded_files(mods_dir, name).empty()) return name;
  }
  return std::nullopt;
}

}  // namespace orvel
