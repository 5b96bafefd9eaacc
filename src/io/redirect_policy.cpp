/*
 * Returns silently for a redirect that may be followed; since the first check stops
 * outside-to-local, only a local HTTPS address may lead to local plain HTTP.
 */
#include "io/redirect_policy.h"

#include "base/error.h"

namespace orvel {

void check_redirect(const Url& from, const Url& to) {
  if (to.is_local() && !from.is_local()) {
    throw Error(std::errc::permission_denied, "an outside server redirected the request to this machine");
  }
  if (from.scheme == "https" && to.scheme == "http" && !to.is_local()) {
    throw Error(std::errc::permission_denied, "the server redirected a secure request to plain HTTP");
  }
}

}  // namespace orvel
