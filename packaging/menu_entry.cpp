// Prints the menu entry of a launcher installed as the given program, for an installation to stage.
#include <fmt/core.h>

#include "shell/application_entry.h"

int main(int count, char** arguments) {
  if (count != 2) {
    fmt::print(stderr, "Usage: orvel-menu-entry <installed program>\n");
    return 2;
  }
  fmt::print("{}", orvel::application_entry(orvel::Path(arguments[1])).text());
  return 0;
}
