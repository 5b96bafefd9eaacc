// Which system properties a player may set. A name is judged by what its reader does with it, in the spelling that
// reader takes: the JVM reads names exactly, the game's logging library after folding case and separators.
#pragma once

#include <string_view>

namespace orvel {

// For the text after "-D". False for a name of a family that loads code from elsewhere, trusts other hosts or keys,
// sends traffic elsewhere, reaches into the JDK's internals or configures the game's logging; for one that names a
// library or class path or a place on disk; and for a value that could lead anywhere on disk.
bool is_accepted_property(std::string_view property);

}  // namespace orvel
