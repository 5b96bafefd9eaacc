// Whether a host, as `Url` normalises it, is this machine.
#pragma once

#include <string_view>

namespace orvel {

// True for "localhost" and the names under ".localhost", 127.0.0.0/8 and [::1], and for the spellings that reach this
// machine as well: a final dot, the wildcard addresses 0.0.0.0 and [::], and the IPv4-mapped form of each
// ([::ffff:127.0.0.1]). `Url` has already brought IPv4 numbers to their dotted form and names to lower case.
bool is_local_host(std::string_view host);

}  // namespace orvel
