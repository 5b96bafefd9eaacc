// The answer to a web view's request.
#pragma once

#include <string>

namespace orvel {

struct WebResource {
  std::string content;
  std::string mime_type;
};

}  // namespace orvel
