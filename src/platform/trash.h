// The desktop's trash, from which the player can bring things back.
#pragma once

#include "platform/folders.h"

namespace orvel {

// Moves a file, a whole folder or a link itself. Where there is no trash for it, this fails and the entry stays.
void move_to_trash(const KnownFolders& folders, const Path& path);

}  // namespace orvel
