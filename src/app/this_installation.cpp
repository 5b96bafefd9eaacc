/*
 * Fills in the description on each call: the path is asked for, the version and key are
 * compiled-in constants.
 */
#include "app/this_installation.h"

#include "config/identity.h"
#include "config/updates.h"

namespace orvel {

Installation this_installation() {
  return {.executable = executable_path(),
          .version = std::string(config::VERSION),
          .public_key = std::string(config::UPDATER_PUBLIC_KEY)};
}

}  // namespace orvel
