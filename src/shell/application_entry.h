// The launcher's entry in the desktop's menu, which also carries its URL schemes and its jump list.
#pragma once

#include "platform/desktop_entry.h"
#include "platform/folders.h"

namespace orvel {

// The name of the entry's file, in the menu's folder and among the start-up entries.
std::string application_entry_name();
Path application_entry_path(const KnownFolders& folders);

// An entry with the launcher's icon and description.
DesktopEntry launcher_entry(const std::string& name, const EntryCommand& command);

// The menu entry of a launcher installed as `executable`, with its URL schemes: what registering writes.
DesktopEntry application_entry(const Path& executable);

// The next three write nothing into the user's menu for a program whose system-wide installation has its own entry.

// Gives the icon theme the picture that the entries and the notifications name. A failure is only printed.
void install_application_icon(const KnownFolders& folders, std::string_view png);

// Points the entry at `executable`, and makes it the user's handler of the launcher's links. With the system's own
// entry, only the latter.
void register_url_schemes(const KnownFolders& folders, const Path& executable);

// Replaces the entry's actions. A launcher that has no entry yet gets one; the system's own entry keeps none.
void set_application_actions(const KnownFolders& folders, const Path& executable,
                             const std::vector<EntryAction>& actions);

}  // namespace orvel
