// Facts about the system that the launcher runs on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// Such as "linux".
std::string_view system_name();
// Such as "x86_64".
std::string_view processor_architecture();

// Both answer nothing when the system does not say.
std::optional<std::string> processor_name();
std::optional<uint64_t> physical_memory_bytes();

}  // namespace orvel
