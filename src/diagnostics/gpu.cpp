/*
 * Reduces the list of graphics adapters to one summary and opens driver pages. Each adapter is
 * sorted into a vendor class, and that class decides which adapter is primary, whether a real one
 * exists and whether there are several. query_gpu_summary feeds in the machine's own adapters,
 * while summarize_gpus works on whatever list it is given.
 */
#include "diagnostics/gpu.h"

#include "base/text.h"
#include "config/driver_pages.h"

namespace orvel {
namespace {

constexpr uint16_t PCI_NVIDIA = 0x10de;
constexpr uint16_t PCI_ATI = 0x1002;
constexpr uint16_t PCI_AMD = 0x1022;
constexpr uint16_t PCI_INTEL = 0x8086;
// The display of a Hyper-V machine.
constexpr uint16_t PCI_MICROSOFT = 0x1414;

GpuVendor classify_gpu_vendor(const Adapter& adapter) {
  const auto id = adapter.vendor_id;
  const auto name = ascii_lower(adapter.name);
  // Comes first so that a software adapter is basic whatever its id or name says. The name tests
  // below catch adapters whose id is not among the known ones.
  if (adapter.software) return GpuVendor::basic;
  if (id == PCI_NVIDIA || contains(name, "nvidia")) return GpuVendor::nvidia;
  if (id == PCI_ATI || id == PCI_AMD || contains(name, "radeon")) return GpuVendor::amd;
  if (id == PCI_INTEL || contains(name, "intel")) return GpuVendor::intel;
  return id == PCI_MICROSOFT ? GpuVendor::basic : GpuVendor::other;
}

bool is_real(const Adapter& adapter) {
  return classify_gpu_vendor(adapter) != GpuVendor::basic;
}

bool is_discrete(const Adapter& adapter) {
  const auto vendor = classify_gpu_vendor(adapter);
  return vendor == GpuVendor::nvidia || vendor == GpuVendor::amd;
}

const Adapter& primary_of(const std::vector<Adapter>& adapters) {
  // Each pass searches the whole list before the next begins, so with Intel first and NVIDIA
  // second the answer is NVIDIA. If neither pass finds one, the first adapter stands in, which
  // needs a list that is not empty.
  for (const auto is_preferred : {is_discrete, is_real}) {
    if (const auto found = std::ranges::find_if(adapters, is_preferred); found != adapters.end()) return *found;
  }
  return adapters.front();
}

std::string_view driver_address(std::string_view vendor) {
  if (vendor == "nvidia") return config::NVIDIA_DRIVER_PAGE;
  if (vendor == "amd") return config::AMD_DRIVER_PAGE;
  if (vendor == "intel") return config::INTEL_DRIVER_PAGE;
  return config::DRIVER_HELP_PAGE;
}

}  // namespace

GpuSummary summarize_gpus(const std::vector<Adapter>& adapters, bool remote) {
  // Leaves vendor and name at their defaults, and keeps primary_of from being called with an empty
  // list.
  if (adapters.empty()) return {.remote = remote};
  const auto& primary = primary_of(adapters);
  // Basic adapters do not count: Intel, NVIDIA and a software adapter make 2, hence hybrid.
  const auto real_count = std::ranges::count_if(adapters, is_real);
  return {.vendor = classify_gpu_vendor(primary),
          .name = primary.name,
          .driver = primary.driver,
          .basic_only = real_count == 0,
          .remote = remote,
          .hybrid = real_count > 1};
}

GpuSummary query_gpu_summary() {
  return summarize_gpus(graphics_adapters(), is_remote_session());
}

void driver_page(const AppHandle& app, std::string_view vendor) {
  // The text only selects one of the configured pages and never becomes part of the address.
  app.desktop.opener.open_url(std::string(driver_address(vendor)));
}

}  // namespace orvel
