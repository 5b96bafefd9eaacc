#include "platform/graphics.h"

#include <fstream>

#include "base/error.h"
#include "base/text.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/own_environment.h"

namespace orvel {
namespace {

constexpr std::string_view DISPLAY_CLASS_PREFIX = "0x03";
constexpr std::array PCI_NAME_LISTS{"usr/share/misc/pci.ids", "usr/share/hwdata/pci.ids"};
// These only show a picture, or keep the device for a virtual machine.
constexpr std::array<std::string_view, 11> DRIVERS_WITHOUT_3D{"ast",         "bochs",      "bochs-drm", "cirrus",
                                                              "cirrus-qemu", "hyperv_drm", "mgag200",   "pci-stub",
                                                              "qxl",         "vboxvideo",  "vfio-pci"};
struct Variable {
  std::string_view name;
  std::string_view value;
};
constexpr std::array SOFTWARE_DRAWING_VARIABLES{
    // Mesa's software driver starts a thread for every processor and shares each frame of a WebGL canvas among them
    // all. The 3D stages are small canvases: on 15 processors, four threads drew a slowly turning stage with about a
    // fifth less of the driver's processor time.
    Variable{"LP_NUM_THREADS", "4"},
    // The web view hands each frame from the page's process to the window's as a graphics buffer, and setting that up
    // loads the GL driver and its shader compiler into both processes before the page can load: some 60 ms of the
    // start. Painted on the processor anyway, the frames come over in shared memory just as well; WebGL still works.
    Variable{"WEBKIT_DISABLE_DMABUF_RENDERER", "1"},
};
constexpr std::array REMOTE_DESKTOP_VARIABLES{"XRDP_SESSION", "X2GO_SESSION", "VNCDESKTOP",
                                              "CHROME_REMOTE_DESKTOP_SESSION"};

std::string first_line(const Path& file) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return line;
}

std::vector<std::string> names_in(const Path& folder) {
  return attempt([&] { return list_names(folder); }).value_or(std::vector<std::string>());
}

// Four hex digits, as the list of names writes them.
std::string pci_id(const Path& file) {
  return std::string(strip_prefix(first_line(file), "0x").value_or(""));
}

// "GA106 [GeForce RTX 3060]" is known by the part in brackets, and so is "Advanced Micro Devices, Inc. [AMD/ATI]".
std::string common_name(std::string_view listed) {
  const auto bracket = rsplit_once(listed, "[");
  if (bracket && listed.ends_with(']')) return std::string(trim_end_of(bracket->second, "]"));
  return std::string(strip_suffix(listed, " Corporation").value_or(listed));
}

// The list has a line for each vendor, "10de  Name", followed by those of its devices, "\t2503  Name".
std::optional<std::string> listed_name(const Path& list, const std::string& vendor, const std::string& device) {
  std::ifstream lines(list);
  std::optional<std::string> vendor_name;
  const auto vendor_prefix = vendor + "  ";
  const auto device_prefix = "\t" + device + "  ";
  for (std::string line; std::getline(lines, line);) {
    if (!vendor_name) {
      if (const auto name = strip_prefix(line, vendor_prefix)) vendor_name = common_name(*name);
    } else if (const auto name = strip_prefix(line, device_prefix)) {
      return fmt::format("{} {}", *vendor_name, common_name(*name));
    } else if (!line.empty() && is_hex_digit(line.front())) {
      break;
    }
  }
  if (!vendor_name) return std::nullopt;
  return fmt::format("{} device {}", *vendor_name, device);
}

std::string adapter_name(const Path& root, const std::string& vendor, const std::string& device) {
  for (const auto* list : PCI_NAME_LISTS) {
    if (auto name = listed_name(root / list, vendor, device)) return *name;
  }
  return fmt::format("Graphics device {}:{}", vendor, device);
}

Adapter pci_adapter(const Path& root, const Path& device) {
  const auto vendor = pci_id(device / "vendor");
  Adapter adapter{.name = adapter_name(root, vendor, pci_id(device / "device"))};
  std::from_chars(vendor.data(), vendor.data() + vendor.size(), adapter.vendor_id, 16);

  const auto driver = attempt([&] { return read_link(device / "driver").filename().string(); });
  const auto version = first_line(device / "driver/module/version");
  adapter.driver = version.empty() ? driver : version;
  adapter.software = !driver || is_one_of(*driver, DRIVERS_WITHOUT_3D);
  return adapter;
}

// Also true for an adapter that is not on the PCI bus.
bool has_render_node(const Path& root) {
  return std::ranges::any_of(names_in(root / "sys/class/drm"), [](auto& name) { return name.starts_with("renderD"); });
}

bool is_software_forced() {
  const auto value = ascii_lower(environment_variable("LIBGL_ALWAYS_SOFTWARE").value_or(""));
  return value == "1" || value == "true";
}

}  // namespace

std::vector<Adapter> graphics_adapters(const Path& root) {
  const Adapter processor{.name = "Software rendering", .software = true};
  if (is_software_forced()) return {processor};

  const auto bus = root / "sys/bus/pci/devices";
  const auto devices = names_in(bus);
  std::vector<Adapter> adapters;
  for (const auto& name : devices) {
    if (first_line(bus / name / "class").starts_with(DISPLAY_CLASS_PREFIX))
      adapters.push_back(pci_adapter(root, bus / name));
  }
  if (adapters.empty() && !devices.empty() && !has_render_node(root)) return {processor};
  return adapters;
}

bool draws_in_hardware(const Path& root) {
  const auto adapters = graphics_adapters(root);
  return adapters.empty() || !std::ranges::all_of(adapters, &Adapter::software);
}

void prepare_software_drawing() {
  if (draws_in_hardware()) return;
  for (const auto& variable : SOFTWARE_DRAWING_VARIABLES)
    set_own_variable(variable.name, variable.value);
}

bool is_remote_session() {
  const bool forwarded_by_ssh = environment_variable("DISPLAY").value_or("").starts_with("localhost:");
  return forwarded_by_ssh || std::ranges::any_of(REMOTE_DESKTOP_VARIABLES,
                                                 [](auto* name) { return environment_variable(name).has_value(); });
}

}  // namespace orvel
