// The forms in which a player's Java option may reach the JVM. A list of harmful names would miss those of the next
// JVM, so what passes is what by its form can neither name a place nor turn a check off.
#pragma once

#include <string_view>

namespace orvel {

// For an option that starts with "-X" or "-D": true for a heap or stack size, a "-XX:" switch that turns no check
// off, a "-XX:" value that is a number, a size or a plain word for an option whose name does not say that it takes
// a file, folder or command, and a property whose value names nothing on disk and whose name is not of a library or
// class path.
bool has_accepted_form(std::string_view option);

}  // namespace orvel
