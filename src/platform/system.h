// Facts about the system that the launcher runs on.
#pragma once

#include <string_view>

namespace orvel {

// Such as "linux".
std::string_view system_name();
// Such as "x86_64".
std::string_view processor_architecture();

}  // namespace orvel
