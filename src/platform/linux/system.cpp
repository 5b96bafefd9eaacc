#include "platform/system.h"

namespace orvel {

std::string_view system_name() {
  return "linux";
}

std::string_view processor_architecture() {
#if defined(__aarch64__)
  return "aarch64";
#else
  return "x86_64";
#endif
}

}  // namespace orvel
