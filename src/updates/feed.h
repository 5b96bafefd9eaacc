// Update feeds, and the packages that they announce:
//
//   {"version": "1.2.3", "platforms": {"linux-x86_64": {"url": "https://...", "signature": "<.minisig in base64>"}}}
#pragma once

#include <functional>

#include "base/semver.h"
#include "io/url.h"
#include "updates/installation.h"
#include "updates/package_file.h"

namespace orvel {

struct Update {
  std::string version;
  std::string url;
  std::string signature;
};

struct VerifiedPackage {
  Update update;
  PackageFile file;
};

Url parse_update_feed(std::string_view address);

// The release that the feed announces for this system, unless it fails the rule.
std::optional<Update> check_feed(const AppHandle& app, const Installation& installed, const Url& feed,
                                 const std::function<bool(const SemanticVersion&)>& is_wanted);

// Into a file of its own. `report` gets each new percent, from 0 to 99.
VerifiedPackage download_update(const AppHandle& app, const Installation& installed, Update update,
                                const std::function<void(uint32_t)>& report);

}  // namespace orvel
