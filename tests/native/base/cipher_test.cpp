/*
 * Checks the cipher against a known sealed text, then against altered and shortened ones.
 */
#include "base/cipher.h"

#include "base/encoding.h"
#include "support/test_app.h"

namespace orvel {
namespace {

const Secret ZERO_KEY(std::string(CIPHER_KEY_SIZE, '\0'));

TEST(Cipher, OpensThePublishedTestVector) {
  // A sealed text starts with its nonce. The 32 bytes after it are 16 of ciphertext and 16 of tag.
  const auto sealed = std::string(CIPHER_NONCE_SIZE, '\0') +
                      *hex_decode("cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
  EXPECT_EQ(unseal(ZERO_KEY, sealed).value().reveal(), std::string(16, '\0'));
}

TEST(Cipher, NoticesEveryChange) {
  const auto sealed = seal(ZERO_KEY, "token");
  EXPECT_NE(sealed, seal(ZERO_KEY, "token"));
  EXPECT_EQ(unseal(ZERO_KEY, sealed).value().reveal(), "token");
  EXPECT_FALSE(unseal(Secret(random_bytes(CIPHER_KEY_SIZE)), sealed));
  EXPECT_FAILS(seal(Secret("short"), "token"), "the cipher could not be used");
  // Each position is tried twice, with one bit flipped and with the text cut off there, from empty
  // upwards.
  for (size_t at = 0; at < sealed.size(); ++at) {
    auto changed = sealed;
    changed[at] ^= 1;
    EXPECT_FALSE(unseal(ZERO_KEY, changed));
    EXPECT_FALSE(unseal(ZERO_KEY, sealed.substr(0, at)));
  }
}

}  // namespace
}  // namespace orvel
