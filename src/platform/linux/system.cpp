/*
 * Tells the system's name, the processor's architecture and name, and the size of the memory, the
 * last two as the running kernel reports them.
 */
#include "platform/system.h"

#include <sys/sysinfo.h>

#include <fstream>

#include "base/text.h"
#include "base/unicode.h"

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

std::optional<std::string> processor_name() {
  std::ifstream processors("/proc/cpuinfo");
  for (std::string line; std::getline(processors, line);) {
    const auto field = split_once(line, ":");
    // Each core has its own entry; the first name that isn't blank is answered.
    if (field && trim(field->first) == "model name" && !trim(field->second).empty()) {
      return utf8_lossy(trim(field->second));
    }
  }
  return std::nullopt;
}

std::optional<uint64_t> physical_memory_bytes() {
  struct sysinfo status {};
  if (sysinfo(&status) != 0) return std::nullopt;
  // The kernel counts in units: 2,000,000 units of 4096 bytes make 8,192,000,000 bytes, which is
  // why the product is taken in 64 bits.
  return uint64_t{status.totalram} * status.mem_unit;
}

}  // namespace orvel
