/*
 * Seals bytes under a key and opens them again with OpenSSL. A Gcm serves one message: the
 * constructor sets key and nonce, transform takes the whole text, and make_tag or verify_tag
 * finishes. unseal gives the plain text out only after the tag has matched.
 */
#include "base/cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "base/digest.h"
#include "base/error.h"

namespace orvel {
namespace {

enum class Direction { decrypt, encrypt };

const unsigned char* bytes_of(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

class Gcm {
 public:
  Gcm(Direction direction, const Secret& key, std::string_view nonce) {
    // OpenSSL is given the key as a bare pointer and reads 32 bytes from it, so the size must be
    // checked first.
    check(context_ && key.size() == CIPHER_KEY_SIZE);
    check(EVP_CipherInit_ex(context_.get(), EVP_aes_256_gcm(), nullptr, bytes_of(key.reveal()), bytes_of(nonce),
                            direction == Direction::encrypt));
  }

  std::string transform(std::string_view input) {
    // GCM adds no padding, so the output is exactly as long as the input.
    std::string output(input.size(), '\0');
    int written = 0;
    check(input.empty() || EVP_CipherUpdate(context_.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                                            bytes_of(input), static_cast<int>(input.size())));
    return output;
  }

  std::string make_tag() {
    std::string tag(CIPHER_TAG_SIZE, '\0');
    check(finish() && EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, CIPHER_TAG_SIZE, tag.data()) == 1);
    return tag;
  }

  bool verify_tag(std::string tag) {
    // The expected tag has to be set before finishing, because the final call is what compares it.
    return EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, CIPHER_TAG_SIZE, tag.data()) == 1 && finish();
  }

 private:
  static void check(bool worked) {
    if (!worked) throw Error("the cipher could not be used");
  }

  bool finish() {
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int written = 0;
    return EVP_CipherFinal_ex(context_.get(), rest, &written) == 1;
  }

  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

std::string seal(const Secret& key, std::string_view plain) {
  const auto nonce = random_bytes(CIPHER_NONCE_SIZE);
  Gcm cipher(Direction::encrypt, key, nonce);
  const auto ciphertext = cipher.transform(plain);
  return nonce + ciphertext + cipher.make_tag();
}

std::optional<Secret> unseal(const Secret& key, std::string_view sealed) {
  if (key.size() != CIPHER_KEY_SIZE || sealed.size() < CIPHER_NONCE_SIZE + CIPHER_TAG_SIZE) return std::nullopt;
  // For 40 sealed bytes the tag starts at 24: bytes 0 to 11 are the nonce, 12 to 23 the
  // ciphertext. The smallest valid input is 28 bytes, an empty text.
  const auto tag_start = sealed.size() - CIPHER_TAG_SIZE;
  Gcm cipher(Direction::decrypt, key, sealed.substr(0, CIPHER_NONCE_SIZE));
  Secret plain(cipher.transform(sealed.substr(CIPHER_NONCE_SIZE, tag_start - CIPHER_NONCE_SIZE)));
  if (!cipher.verify_tag(std::string(sealed.substr(tag_start)))) return std::nullopt;
  return plain;
}

}  // namespace orvel
