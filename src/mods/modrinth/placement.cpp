#include "mods/modrinth/placement.h"

#include "io/files.h"
#include "io/names.h"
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

void remove_older_files(const Path& mods_dir, ModsFile& contents, const std::string& kept, std::string_view project) {
  for (const auto& [name, source] : std::map(contents.sources)) {
    if (source.project != project || name == kept) continue;
    for (const auto& file : recorded_files(mods_dir, name))
      with_context(fmt::format("Could not replace old mod {}", name), [&] { remove_entry(file); });
    contents.sources.erase(name);
  }
}

}  // namespace

void place_modrinth_mod(const Path& mods_dir, const Path& jar, const ModSource& source) {
  const auto name = jar.filename().string();
  update_mod_profiles(mods_dir, [&](ModsFile& contents) {
    const auto namesake = find_mod_file(mods_dir, name);
    move_replacing(jar, mods_dir / name);
    if (namesake && namesake->filename() != name && is_plain_file(*namesake)) {
      remove_entry(*namesake);
      contents.sources.erase(namesake->filename().string());
    }
    contents.sources[name] = source;
  });
  // A step of its own, so that the new jar keeps its source when an old one cannot be removed.
  update_mod_profiles(mods_dir, [&](ModsFile& contents) {
    remove_disabled_twin(mods_dir, name);
    remove_older_files(mods_dir, contents, name, source.project);
  });
}

std::optional<std::string> find_installed_project(const Path& mods_dir, std::string_view project) {
  for (const auto& [name, source] : read_mod_profiles(mods_dir).sources) {
    if (source.project == project && !recorded_files(mods_dir, name).empty()) return name;
  }
  return std::nullopt;
}

}  // namespace orvel
