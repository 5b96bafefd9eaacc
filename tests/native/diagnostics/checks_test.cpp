/*
 * Tests how the findings on graphics and disk space are worded and graded. For graphics, a small
 * copy of the system's device tree is written to a temporary folder, read into adapters, summed up
 * and judged. Each finding is compared as one text of status and detail, so a change in either
 * shows.
 */
#include "diagnostics/checks.h"

#include "support/test_app.h"

namespace orvel {
namespace {

std::string text_of(const Finding& finding) {
  return fmt::format("{}: {}", enum_name(finding.status), finding.detail);
}

// One made-up PCI device. An empty driver means that no driver link is written for it.
struct Device {
  std::string vendor;
  std::string id;
  std::string driver;
  std::string kind = "0x030000";
};

GpuSummary summary_of(const std::vector<Device>& devices) {
  const TempDir root;
  // Vendors start a line, devices are indented by one tab and boards by two. The ffff under Intel
  // must not be taken for a device of another vendor. Where a name has brackets, the text inside
  // them is shown.
  put_file(root / "usr/share/misc/pci.ids",
           "1002  Advanced Micro Devices, Inc. [AMD/ATI]\n\t73df  Navi 22 [Radeon RX 6700]\n"
           "10de  NVIDIA Corporation\n# a comment\n\t2503  GA106 [GeForce RTX 3060]\n\t\t1043 ffff  A board\n"
           "8086  Intel Corporation\n\t3e9b  UHD Graphics 630\n\tffff  Another\n");
  // The driver version is reached through the device's driver link. The other drivers have no
  // folder here, so their links lead nowhere and just the name is reported.
  put_file(root / "sys/bus/pci/drivers/nvidia/module/version", "550.54\n");
  for (size_t index = 0; const auto& device : devices) {
    const auto folder = root / fmt::format("sys/bus/pci/devices/0000:0{}:00.0", index++);
    put_file(folder / "class", device.kind + "\n");
    put_file(folder / "vendor", "0x" + device.vendor + "\n");
    put_file(folder / "device", "0x" + device.id + "\n");
    if (!device.driver.empty()) make_symbolic_link(folder / "driver", "../../drivers/" + device.driver);
  }
  return summarize_gpus(graphics_adapters(root.path()), false);
}

TEST(Diagnostics, GraphicsAdaptersAreReadFromTheSystem) {
  const Device intel{"8086", "3e9b", "i915"}, nvidia{"10de", "2503", "nvidia", "0x030200"}, driverless{"10de", "2503"};
  // An NVIDIA adapter wins even when listed second. One without a driver is passed over for a
  // working Intel and doesn't count towards multiple GPUs, but is still named when it is alone.
  // Ids missing from the list are shown as numbers. A device of another class gives software
  // rendering, while no devices at all gives unknown.
  const std::tuple<std::vector<Device>, GpuVendor, std::string> cases[] = {
      {{intel, nvidia}, GpuVendor::nvidia, "ok: NVIDIA GeForce RTX 3060, driver 550.54, multiple GPUs"},
      {{driverless, intel}, GpuVendor::intel, "ok: Intel UHD Graphics 630, driver i915"},
      {{{"1002", "73df", "amdgpu"}}, GpuVendor::amd, "ok: AMD/ATI Radeon RX 6700, driver amdgpu"},
      {{{"10de", "ffff", "nouveau"}}, GpuVendor::nvidia, "ok: NVIDIA device ffff, driver nouveau"},
      {{driverless}, GpuVendor::basic, "warn: NVIDIA GeForce RTX 3060"},
      {{{"1234", "1111", "bochs-drm"}}, GpuVendor::basic, "warn: Graphics device 1234:1111, driver bochs-drm"},
      {{{"8086", "1234", "e1000", "0x020000"}}, GpuVendor::basic, "warn: Software rendering"},
      {{}, GpuVendor::unknown, "warn: Unknown"},
  };
  for (const auto& [devices, vendor, expected] : cases) {
    const auto summary = summary_of(devices);
    EXPECT_EQ(text_of(judge_graphics(summary)), expected);
    EXPECT_EQ(summary.vendor, vendor) << expected;
  }
  EXPECT_EQ(text_of(judge_graphics(summarize_gpus({{.name = "Radeon"}}, true))),
            "warn: Radeon, Remote Desktop session");
}

TEST(Diagnostics, FreeSpaceIsJudgedByItsBytesNotByItsRoundedFigure) {
  constexpr uint64_t MIB = 1 << 20;
  // One byte below 512 MIB and exactly 512 MIB both show as 0.5, yet the first fails and the
  // second only warns. The same holds for the step to ok at 2048 MIB.
  const std::pair<uint64_t, std::string> cases[] = {{256 * MIB, "fail: 0.2"},
                                                    {512 * MIB - 1, "fail: 0.5"},
                                                    {512 * MIB, "warn: 0.5"},
                                                    {2048 * MIB - 1, "warn: 2.0"},
                                                    {2048 * MIB, "ok: 2.0"}};
  for (const auto& [bytes, start] : cases)
    EXPECT_EQ(text_of(judge_free_space(bytes)), start + " GB free on the game drive");
  EXPECT_EQ(text_of(judge_free_space(std::nullopt)), "warn: Could not read free disk space");
}

}  // namespace
}  // namespace orvel
