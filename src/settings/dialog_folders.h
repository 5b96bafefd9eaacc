// The file dialogs, each starting where the player last chose a file of its kind, else in a folder that suits the
// kind. Without a folder of its own a dialog would start in the launcher's working folder.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

enum class UsualFolder { downloads, home, music };

struct DialogKind {
  // The key under which the last choice is kept.
  std::string_view name;
  UsualFolder usual;
};

// Each answers like `Dialogs`, and remembers the folder of what was chosen.
std::optional<Path> pick_file(const AppHandle& app, const DialogKind& kind, FilePrompt prompt);
std::vector<Path> pick_files(const AppHandle& app, const DialogKind& kind, FilePrompt prompt);
std::optional<Path> pick_folder(const AppHandle& app, const DialogKind& kind, FilePrompt prompt);
std::optional<Path> save_file(const AppHandle& app, const DialogKind& kind, FilePrompt prompt);

// Where the next dialog of the kind starts, and what was chosen in one that the caller showed itself.
Path dialog_start(const AppHandle& app, const DialogKind& kind);
void remember_dialog_choice(const AppHandle& app, const DialogKind& kind, const Path& chosen);

}  // namespace orvel
