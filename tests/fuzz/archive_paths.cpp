// An entry's name in an archive, through the one check of paths and the pack's rules on top of it.
#include "fuzz_input.h"
#include "io/names.h"
#include "mods/modpacks/pack_path.h"

namespace {

using namespace orvel;

// What passes must stay below the folder it is joined to.
void check_stays_inside(const Path& relative) {
  const Path folder = "/profile";
  if (relative.is_absolute() || !is_inside(folder / relative, folder)) __builtin_trap();
  for (const auto& part : relative) {
    if (part == ".." || part == "." || part.empty()) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto name = orvel::fuzz::text_of(data, size);
  orvel::is_child_name(name);
  if (const auto path = orvel::safe_relative_path(name)) check_stays_inside(*path);
  if (const auto path = orvel::pack_relative_path(name)) check_stays_inside(*path);
  orvel::pack_path_key(name);
  return 0;
}
