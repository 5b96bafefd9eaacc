// The answer to a web view's request.
#pragma once

#include <optional>
#include <string>

#include "base/path.h"

namespace orvel {

struct WebResource {
  std::string content;
  std::string mime_type;
  // In place of `content`: a regular file, read as it is sent, so that a large one is never held in memory.
  std::optional<Path> file;
};

}  // namespace orvel
