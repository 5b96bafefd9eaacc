/*
 * Gathers the user's and the system's base folders from GLib and the environment, and finds the
 * system base that a program was installed under. Relative base folders must leave the environment
 * before the first lookup, because GLib keeps what it has read. Folders are compared in a resolved
 * form but returned as they were listed.
 */
#include "platform/folders.h"

#include <glib.h>

#include <array>
#include <cstdlib>

#include "base/text.h"
#include "platform/linux/system_error.h"

namespace orvel {
namespace {

constexpr std::array BASE_FOLDER_VARIABLES = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                                              "XDG_RUNTIME_DIR"};

std::vector<Path> system_data_folders() {
  std::vector<Path> folders;
  for (const auto* const* folder = g_get_system_data_dirs(); *folder; ++folder) {
    if (Path(*folder).is_absolute()) folders.emplace_back(*folder);
  }
  return folders;
}

// The same folder whether it was named with a final "/" or through links.
Path comparable(const Path& folder) {
  std::error_code error;
  const auto resolved = std::filesystem::canonical(folder, error);
  // A folder that cannot be resolved is only tidied: "/usr//share" and "/usr/share/" both become
  // "/usr/share". Adding the empty last part gives parent_path something to remove whether or not
  // there was a final "/".
  return error ? (folder / "").lexically_normal().parent_path() : resolved;
}

Path special_folder(GUserDirectory which, const Path& fallback) {
  const auto* folder = g_get_user_special_dir(which);
  // GLib answers null when no such folder is set.
  return folder ? Path(folder) : fallback;
}

}  // namespace

KnownFolders known_folders(std::string_view app_identifier) {
  const Path home = g_get_home_dir();
  const Path data_home = g_get_user_data_dir();
  const auto appdata = environment_variable("APPDATA").value_or("");
  return {.home = home,
          .roaming = appdata.empty() ? data_home : Path(appdata),
          .app_data = data_home / app_identifier,
          .app_cache = Path(g_get_user_cache_dir()) / app_identifier,
          .data_home = data_home,
          .config_home = g_get_user_config_dir(),
          .system_data = system_data_folders(),
          .runtime = g_get_user_runtime_dir(),
          .temp = g_get_tmp_dir(),
          .desktop = special_folder(G_USER_DIRECTORY_DESKTOP, home / "Desktop"),
          .downloads = special_folder(G_USER_DIRECTORY_DOWNLOAD, home / "Downloads"),
          .music = special_folder(G_USER_DIRECTORY_MUSIC, home / "Music")};
}

void forget_relative_base_folders() {
  for (const auto* name : BASE_FOLDER_VARIABLES) {
    const auto value = environment_variable(name);
    // An empty value is not absolute either, so it is removed too.
    if (value && !Path(*value).is_absolute()) unsetenv(name);
  }
}

std::optional<std::string> environment_variable(const char* name) {
  if (const auto* value = std::getenv(name)) return value;
  return std::nullopt;
}

std::optional<Path> system_data_of(const KnownFolders& folders, const Path& executable) {
  const auto bin = executable.parent_path();
  if (bin.filename() != "bin") return std::nullopt;
  const auto share = comparable(bin.parent_path() / "share");
  // With the data folder at "~/.local/share", a program in "~/.local/bin" ends here. This is
  // tested first, since the system's list may name the user's folder as well.
  if (share == comparable(folders.data_home)) return std::nullopt;
  // For "/usr/bin/tool" this looks for "/usr/share", and a listed "/usr/share/" matches it.
  const auto found = std::ranges::find(folders.system_data, share, comparable);
  if (found == folders.system_data.end()) return std::nullopt;
  return *found;
}

Path executable_path() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) throw Error(error);
  // The kernel adds this once an update has replaced the file.
  return strip_suffix(path, " (deleted)").value_or(path);
}

}  // namespace orvel
