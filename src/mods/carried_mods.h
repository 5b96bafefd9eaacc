// Every mod that a jar brings into the game: each one its descriptors name, what they say it provides, and the same
// of every jar nested in it, to a bounded depth, count and size.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "io/zip.h"
#include "io/zip_end.h"

namespace orvel {

struct CarriedMods {
  // In ASCII lower case.
  std::set<std::string> ids;
  // A name that the jar, or a jar in it, holds twice among those read here. This reader takes the first such entry
  // and Java's the last, so the mods that the game would load cannot be told.
  std::optional<std::string> doubled;
  // How the jar, or a jar in it, ends, when Java could read another archive in it than this reader does.
  ZipEnd end = ZipEnd::sole;
  // An entry, or a listed nested jar, whose name Java's readers resolve to a name read here spelt otherwise, with that
  // name: "META-INF/jars/ore.jar/" is read for a listed "META-INF/jars/ore.jar", say.
  std::optional<std::pair<std::string, std::string>> respelt;
  // More nested jars, deeper or larger, than are read: what lies beyond them is unknown.
  bool beyond_bounds = false;
  // A descriptor or nested jar that is there but cannot be read, being damaged or larger than a descriptor can be.
  bool unread = false;

  // Why the jar cannot be checked, as the end of a sentence about it; nothing when it can.
  std::optional<std::string> doubt() const;
};

// `end` is how the jar's own bytes end.
CarriedMods read_carried_mods(ZipReader& jar, ZipEnd end);

}  // namespace orvel
