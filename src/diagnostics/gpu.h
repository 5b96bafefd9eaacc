// The graphics adapters in a few facts, from which the pages explain a game that could not start its graphics.
#pragma once

#include "bridge/app_handle.h"
#include "platform/graphics.h"

namespace orvel {

// "basic" has no real driver; "unknown" stands for no adapter at all.
enum class GpuVendor { unknown, nvidia, amd, intel, basic, other };
constexpr auto enum_names(GpuVendor) {
  return std::array{"unknown", "nvidia", "amd", "intel", "basic", "other"};
}

struct GpuSummary {
  // These three are the primary adapter's.
  GpuVendor vendor = GpuVendor::unknown;
  std::string name = "Unknown";
  std::optional<std::string> driver;
  bool basic_only = false;
  bool remote = false;
  bool hybrid = false;

  void fields(auto& field) {
    field("vendor", vendor);
    field("name", name);
    field("driver", driver);
    field("basicOnly", basic_only);
    field("remote", remote);
    field("hybrid", hybrid);
  }
};

GpuSummary summarize_gpus(const std::vector<Adapter>& adapters, bool remote);
GpuSummary query_gpu_summary();

// Opens the vendor's driver page, or general help for any other text.
void driver_page(const AppHandle& app, std::string_view vendor);

}  // namespace orvel
