// Writes the menu entry of a launcher installed as the given program, for an installation to stage. Each install writes
// its own file, through a temporary one beside it, so that installs running at the same time never mix their entries.
#include <fmt/core.h>

#include "io/files.h"
#include "shell/application_entry.h"

int main(int count, char** arguments) {
  if (count != 3) {
    fmt::print(stderr, "Usage: orvel-menu-entry <installed program> <entry file>\n");
    return 2;
  }
  try {
    const orvel::Path entry(arguments[2]);
    orvel::create_folders(entry.parent_path());
    orvel::replace_file(entry, orvel::application_entry(orvel::Path(arguments[1])).text());
  } catch (const std::exception& failure) {
    fmt::print(stderr, "Could not write the menu entry: {}\n", failure.what());
    return 1;
  }
  return 0;
}
