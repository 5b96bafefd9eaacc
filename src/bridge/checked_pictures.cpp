/*
 * Keeps checked pictures in memory under the SHA-256 of their bytes and hands out addresses that
 * lead back to them. The map, the order and the byte total change together under one mutex, and
 * the oldest pictures go once the total passes the limit.
 */
#include "bridge/checked_pictures.h"

#include "base/digest.h"
#include "base/error.h"
#include "base/text.h"
#include "io/picture_size.h"

namespace orvel {
namespace {

constexpr std::string_view CHECKED_ROUTE = "/checked/";

}  // namespace

std::optional<std::string> CheckedPictures::address_of(std::string bytes) {
  if (!is_showable_picture(bytes)) return std::nullopt;
  auto name = digest_hex(Algorithm::sha256, bytes);
  auto address = fmt::format("asset://localhost{}{}", CHECKED_ROUTE, name);
  const std::lock_guard lock(mutex_);
  // Equal bytes have the same digest, so a repeat is neither stored nor counted twice.
  if (pictures_.contains(name)) return address;
  kept_bytes_ += bytes.size();
  pictures_.emplace(name, std::move(bytes));
  order_.push_back(std::move(name));
  let_go_of_oldest();
  return address;
}

// Call with the mutex held. With 20 and 10 MiB kept, a further 5 makes 35, over the limit of 32:
// the 20 goes and 15 stay.
void CheckedPictures::let_go_of_oldest() {
  // The newest stays, however large.
  while (kept_bytes_ > KEPT_BYTES && order_.size() > 1) {
    const auto oldest = pictures_.find(order_.front());
    kept_bytes_ -= oldest->second.size();
    pictures_.erase(oldest);
    order_.pop_front();
  }
}

std::optional<WebResource> CheckedPictures::resource(std::string_view address_path) const {
  const auto name = strip_prefix(address_path, CHECKED_ROUTE);
  if (!name) return std::nullopt;
  const std::lock_guard lock(mutex_);
  const auto found = pictures_.find(std::string(*name));
  if (found == pictures_.end()) throw Error("picture no longer kept: {}", *name);
  // Only bytes that passed is_showable_picture are kept, and the dereference relies on that.
  return WebResource{.content = found->second, .mime_type = std::string(*picture_mime_type(found->second))};
}

}  // namespace orvel
