// What any HTTP client may follow, whatever its own rules add.
#pragma once

#include "io/url.h"

namespace orvel {

// Fails with `permission_denied` for a redirect from HTTPS to plain HTTP: whoever is on the way could answer in the
// server's name, with other addresses and digests. Loopback is this machine, where plain HTTP is allowed.
void check_redirect(const Url& from, const Url& to);

}  // namespace orvel
