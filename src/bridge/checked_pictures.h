// Pictures that the launcher read and checked itself (a server's icon, a pack's, a cover, an uploaded skin), which the
// pages load by an address of their digest. The pages show no picture given as data, whoever made it: a `data:` value
// could as well have come from outside, and there nothing would check it.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/web_resource.h"

namespace orvel {

class CheckedPictures {
 public:
  // What is kept, the oldest let go first: far more than the icons and covers that one page shows at a time.
  static constexpr size_t KEPT_BYTES = 32 << 20;

  // The `asset:` address of the bytes, served while they are among the last `KEPT_BYTES` given; nothing when they are
  // not a picture that the pages may show.
  std::optional<std::string> address_of(std::string bytes);
  // The picture behind an address of `address_of`; nothing for an address of another kind.
  std::optional<WebResource> resource(std::string_view address_path) const;

 private:
  void let_go_of_oldest();

  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::string> pictures_;
  // Digests in the order given.
  std::deque<std::string> order_;
  size_t kept_bytes_ = 0;
};

}  // namespace orvel
