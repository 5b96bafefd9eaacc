// Publishing a log on the public paste service.
#pragma once

#include <string>
#include <string_view>

#include "bridge/app_handle.h"

namespace orvel {

// Uploads the redacted end of `text` and answers its public link.
std::string share_log(const AppHandle& app, std::string_view text);

}  // namespace orvel
