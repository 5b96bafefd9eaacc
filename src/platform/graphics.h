// What draws on this machine. Nothing here fails: what cannot be read is left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"

namespace orvel {

struct Adapter {
  std::string name;
  // The PCI vendor id; 0 when there is none.
  uint16_t vendor_id = 0;
  // The driver's version or, when it comes with the system and has none, its name.
  std::optional<std::string> driver;
  // No driver draws 3D with it, so the processor does.
  bool software = false;
};

// `root` is where the system's own folders are.
std::vector<Adapter> graphics_adapters(const Path& root = "/");

// False when every adapter found draws on the processor; true when one draws 3D, or when none can be found.
bool draws_in_hardware(const Path& root = "/");

// Where every adapter draws on the processor, lets the software GL driver of the web view's processes start only a
// few threads, and has the web view hand its frames over without the GL driver. Only before any thread runs; the
// player's own choice wins, and children other than the web view's processes (a game above all) get the environment
// as it was.
void prepare_software_drawing();

// True when the desktop is shown on another machine.
bool is_remote_session();

}  // namespace orvel
