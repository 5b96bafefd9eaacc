/*
 * Wipes the bytes of released keys and tokens, spare capacity included, by resizing before the
 * overwrite.
 */
#include "base/secret.h"

#include <openssl/crypto.h>

namespace orvel {

void wipe(std::string& text) {
  text.resize(text.capacity());
  OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

Secret::Secret(std::string&& bytes) {
  bytes_.swap(bytes);
  wipe(bytes);
}

Secret& Secret::operator=(Secret other) noexcept {
  // The old bytes leave in `other`, whose destructor wipes them.
  bytes_.swap(other.bytes_);
  return *this;
}

bool Secret::operator==(const Secret& other) const {
  return size() == other.size() && CRYPTO_memcmp(bytes_.data(), other.bytes_.data(), size()) == 0;
}

}  // namespace orvel
