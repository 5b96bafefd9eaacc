// Domain names as a browser writes them before it looks them up.
#pragma once

#include <string>
#include <string_view>

namespace orvel {

// "Müller.DE" becomes "xn--mller-kva.de": Unicode's IDNA processing (UTS #46) as the WHATWG URL rules apply it, which
// allow hyphens anywhere and labels of any length but check joiners and right-to-left labels. Fails on a name that
// has no such form, such as one with a disallowed character or a broken "xn--" label.
std::string domain_to_ascii(std::string_view domain);

}  // namespace orvel
