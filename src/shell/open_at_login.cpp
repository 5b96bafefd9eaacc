/*
 * Keeps the sign-in start as a desktop entry in the autostart folder: enabling writes it,
 * disabling removes it, and in both cases the answer is read back from the file. Writing and
 * reading take the command from the same function, so a change to that command makes entries
 * written earlier read as off.
 */
#include "shell/open_at_login.h"

#include "base/error.h"
#include "config/identity.h"
#include "io/files.h"
#include "shell/application_entry.h"

namespace orvel {
namespace {

EntryCommand login_command_line() {
  return {executable_path(), {std::string(START_MINIMIZED_OPTION)}};
}

bool read_open_at_login(const KnownFolders& folders) {
  // A missing file is read as empty text, and text that fails to parse as an entry means off
  // rather than an error.
  const auto text = read_file_if_exists(login_entry_path(folders)).value_or("");
  const auto entry = attempt([&] { return DesktopEntry::parse(text); });
  return entry && entry->starts(login_command_line());
}

bool write_open_at_login(const KnownFolders& folders, bool enabled) {
  const auto path = login_entry_path(folders);
  if (enabled) {
    create_folders(path.parent_path());
    replace_file(path, launcher_entry(std::string(config::PRODUCT_NAME), login_command_line()).text());
  } else {
    remove_entry(path);
  }
  return read_open_at_login(folders);
}

}  // namespace

Path login_entry_path(const KnownFolders& folders) {
  return folders.config_home / "autostart" / application_entry_name();
}

bool get_open_at_login(const KnownFolders& folders) {
  return with_context("Could not read the sign-in setting", [&] { return read_open_at_login(folders); });
}

bool set_open_at_login(const KnownFolders& folders, bool enabled) {
  return with_context("Could not change the sign-in setting", [&] { return write_open_at_login(folders, enabled); });
}

}  // namespace orvel
