// Takes the place of the launcher's own in the tests' executables, because a throw-away key cannot be compiled in.
// A test makes a release of such an executable by appending a line to a copy: "orvel-stamp <version> <public key>".
#include "app/this_installation.h"

#include "base/regex.h"
#include "config/identity.h"
#include "io/files.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_STAMP_BYTES = 512;

}  // namespace

Installation this_installation() {
  const auto executable = executable_path();
  const auto tail = read_tail(executable, MAX_STAMP_BYTES);
  const auto stamp = Regex(R"(orvel-stamp (\S+) (\S+)\n$)").find(tail);
  if (!stamp) return {.executable = executable, .version = std::string(config::VERSION)};
  return {.executable = executable, .version = std::string((*stamp)[1]), .public_key = std::string((*stamp)[2])};
}

}  // namespace orvel
