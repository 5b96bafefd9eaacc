// Scrubs a log before it is shown, kept or sent.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/path.h"

namespace orvel {

// Turns the home folder into "~" and removes account-switch lines, tokens, e-mail addresses and the bulk of UUIDs, then
// the game's own arguments that carry its session, the maker's session tokens, passwords, guest keys and sign-in codes,
// in each of the spellings that logs, JSON, lists and addresses give them. Never fails: a text that cannot be scrubbed
// comes back empty.
std::string redact_log(std::string_view text, const Path& home);

// The same, handed to `take` in pieces of whole lines as they are done, so that a large log never needs more than its
// own size again. Answers false when the text could not be scrubbed; what was taken must then be thrown away.
bool redact_log_in_pieces(std::string_view text, const Path& home, const std::function<void(std::string_view)>& take);

}  // namespace orvel
