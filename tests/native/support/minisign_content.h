// The updater checks the signatures of files alone; tests and the fuzzer check content that they hold in memory.
#pragma once

#include <string_view>

#include "support/test_app.h"
#include "updates/minisign.h"

namespace orvel {

// Fails unless that key has signed exactly `content`, as `verify_minisign_file` checks a package written to a file.
inline void verify_minisign(std::string_view content, std::string_view signature, std::string_view public_key) {
  const TempDir folder;
  put_file(folder / "package", content);
  verify_minisign_file(folder / "package", signature, public_key);
}

}  // namespace orvel
