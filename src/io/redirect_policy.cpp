#include "io/redirect_policy.h"

#include "base/error.h"

namespace orvel {

void check_redirect(const Url& from, const Url& to) {
  if (from.scheme == "https" && to.scheme == "http" && !to.is_loopback()) {
    throw Error(std::errc::permission_denied, "the server redirected a secure request to plain HTTP");
  }
}

}  // namespace orvel
