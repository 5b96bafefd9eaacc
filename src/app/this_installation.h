#pragma once

#include "updates/installation.h"

namespace orvel {

// The running executable with its compiled-in version and key. Alone in its file, so that the tests' executables can
// link one with a throw-away key in its place.
Installation this_installation();

}  // namespace orvel
