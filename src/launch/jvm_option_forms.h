// The forms in which a player's Java option may reach the JVM. A list of harmful "-XX:" names would miss those of the
// next JVM, so what passes is what by its form can neither name a place nor turn a check off. Properties are judged by
// what their readers do with them (launch/java_properties.h).
#pragma once

#include <string_view>

namespace orvel {

// For an option that starts with "-X" or "-D": true for a heap or stack size, a "-XX:" switch that turns no check
// off and writes no file, a "-XX:" value that is a number, a size or a plain word for an option whose name does not
// say that it takes a file, folder or command, and an accepted property.
bool has_accepted_form(std::string_view option);

}  // namespace orvel
