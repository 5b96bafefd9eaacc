#include "shell/application_entry.h"

#include "config/identity.h"
#include "io/files.h"
#include "shell/deep_links.h"

namespace orvel {
namespace {

const std::vector<std::string> SCHEMES(LINK_SCHEMES.begin(), LINK_SCHEMES.end());

// The desktop reloads its menus at every write, so the same content is not written again.
void write_if_changed(const Path& path, std::string_view content) {
  if (read_file_if_exists(path) == content) return;
  create_folders(path.parent_path());
  // People keep such files elsewhere and link to them.
  replace_file(path_exists(path) ? canonical_path(path) : path, content);
}

std::optional<DesktopEntry> stored_entry(const KnownFolders& folders) {
  return attempt([&] { return DesktopEntry::parse(read_file(application_entry_path(folders))); });
}

DesktopEntry entry_for(const Path& executable, std::optional<DesktopEntry> stored = std::nullopt) {
  const EntryCommand command{.program = executable, .takes_link = true, .in_own_folder = false};
  auto entry = stored ? *std::move(stored) : launcher_entry(std::string(config::PRODUCT_NAME), command);
  entry.set_command(command);
  entry.describe_application(std::string(config::IDENTIFIER), SCHEMES);
  return entry;
}

// Where the package that installed the program for everyone put its own entry, a copy in the user's menu would hide it
// from that package's changes, and outlive the program once the package is gone.
bool system_has_entry(const KnownFolders& folders, const Path& executable) {
  const auto system = system_data_of(folders, executable);
  return system && path_exists(*system / "applications" / application_entry_name());
}

// A copy that an earlier start made, with the system's entry there already.
void forget_own_copy(const KnownFolders& folders, const Path& executable) {
  const auto stored = stored_entry(folders);
  if (stored && stored->program() == executable) remove_entry(application_entry_path(folders));
}

Path application_icon_path(const KnownFolders& folders) {
  return folders.data_home / "icons/hicolor/256x256/apps" / fmt::format("{}.png", config::IDENTIFIER);
}

}  // namespace

std::string application_entry_name() {
  return fmt::format("{}{}", config::IDENTIFIER, DESKTOP_ENTRY_EXTENSION);
}

Path application_entry_path(const KnownFolders& folders) {
  return folders.data_home / "applications" / application_entry_name();
}

DesktopEntry application_entry(const Path& executable) {
  return entry_for(executable);
}

DesktopEntry launcher_entry(const std::string& name, const EntryCommand& command) {
  DesktopEntry entry(name);
  entry.set_description("Launch Minecraft with Orvel Client");
  entry.set_icon(std::string(config::IDENTIFIER));
  entry.set_command(command);
  return entry;
}

void install_application_icon(const KnownFolders& folders, std::string_view png) {
  if (system_has_entry(folders, executable_path())) return;
  log_failure("Could not install the Orvel icon", [&] { write_if_changed(application_icon_path(folders), png); });
}

void register_url_schemes(const KnownFolders& folders, const Path& executable) {
  if (system_has_entry(folders, executable)) {
    forget_own_copy(folders, executable);
  } else {
    write_if_changed(application_entry_path(folders), entry_for(executable, stored_entry(folders)).text());
  }
  const auto defaults = folders.config_home / "mimeapps.list";
  const auto list = read_file_if_exists(defaults).value_or("");
  write_if_changed(defaults, with_default_handler(list, application_entry_name(), SCHEMES));
}

void set_application_actions(const KnownFolders& folders, const Path& executable,
                             const std::vector<EntryAction>& actions) {
  if (system_has_entry(folders, executable)) return forget_own_copy(folders, executable);
  auto entry = stored_entry(folders);
  // Another copy of the launcher keeps the entry for as long as that copy exists.
  const auto owner = entry ? entry->program() : std::nullopt;
  if (!owner || (owner->is_absolute() && !path_exists(*owner))) entry = entry_for(executable, entry);
  entry->set_actions(actions);
  write_if_changed(application_entry_path(folders), entry->text());
}

}  // namespace orvel
