// What any HTTP client may follow, whatever its own rules add.
#pragma once

#include "io/url.h"

namespace orvel {

// Fails with `permission_denied` for a redirect from an outside address to this machine, however its host is spelled:
// an outside server must not be able to make the launcher ask the player's own services (an admin page, a game's
// console) for anything. The launcher's own stand-ins for services run on this machine and redirect among themselves.
// Fails the same way for a redirect from HTTPS to plain HTTP: whoever is on the way could answer in the server's name,
// with other addresses and digests. This machine is the exception, where plain HTTP is allowed.
void check_redirect(const Url& from, const Url& to);

}  // namespace orvel
