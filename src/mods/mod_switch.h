// Switching a mod on or off, which renames its jar. An existing file is never replaced.
#pragma once

#include <string_view>

#include "base/error.h"
#include "base/path.h"

namespace orvel {

// For a name from a page, which must be what `listed_mod_path` takes.
void set_mod_enabled(const Path& mods_dir, std::string_view file, bool enabled);

// For the `path` of a listed mod, whatever characters its name has. Answers where the jar is now.
Path switch_mod(const Path& jar, bool enabled);

Error mod_already_exists(std::string_view name);

// Makes way for a new jar: a mod that is there both on and off could no longer be switched.
void remove_disabled_twin(const Path& mods_dir, std::string_view name);

}  // namespace orvel
