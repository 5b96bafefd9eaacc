// Scrubs a log before it is shown, kept or sent.
#pragma once

#include <string>
#include <string_view>

#include "base/path.h"

namespace orvel {

// Turns the home folder into "~" and removes account-switch lines, tokens, e-mail addresses and the bulk of UUIDs, then
// the game's own arguments that carry its session, the maker's session tokens, passwords, guest keys and sign-in codes.
// Never fails: a text that cannot be scrubbed comes back empty.
std::string redact_log(std::string_view text, const Path& home);

}  // namespace orvel
