/*
 * Computes message digests and random bytes with OpenSSL. A Digest readies its context in the
 * constructor, takes data through any number of updates and yields the raw bytes at the end. The
 * free functions run that sequence for a single text, and the hex forms pass raw bytes through
 * hex_encode.
 */
#include "base/digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/encoding.h"
#include "base/error.h"

namespace orvel {
namespace {

const EVP_MD* method_of(Algorithm algorithm) {
  switch (algorithm) {
    case Algorithm::md5:
      return EVP_md5();
    case Algorithm::sha1:
      return EVP_sha1();
    case Algorithm::sha256:
      return EVP_sha256();
    case Algorithm::sha512:
      return EVP_sha512();
    case Algorithm::blake2b512:
      return EVP_blake2b512();
  }
  return nullptr;
}

}  // namespace

Digest::Digest(Algorithm algorithm) : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  // EVP_MD_CTX_new gives null when it can't allocate, so the context is checked before it is used.
  if (!context_ || EVP_DigestInit_ex(context_.get(), method_of(algorithm), nullptr) != 1) {
    throw Error("the digest is not available");
  }
}

void Digest::update(std::string_view bytes) {
  EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

std::string Digest::finish() {
  // EVP_MAX_MD_SIZE has room for the longest digest; `size` receives the real length, such as 32
  // for SHA-256.
  unsigned char bytes[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_DigestFinal_ex(context_.get(), bytes, &size);
  return {bytes, bytes + size};
}

std::string Digest::finish_hex() {
  return hex_encode(finish());
}

std::string digest(Algorithm algorithm, std::string_view bytes) {
  Digest running(algorithm);
  running.update(bytes);
  return running.finish();
}

std::string digest_hex(Algorithm algorithm, std::string_view bytes) {
  return hex_encode(digest(algorithm, bytes));
}

std::string random_bytes(size_t count) {
  std::string bytes(count, '\0');
  // Without this check, a failure could hand out the zeros that the string was filled with.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw Error("the system gave no random numbers");
  }
  return bytes;
}

std::string random_hex(size_t count) {
  return hex_encode(random_bytes(count));
}

}  // namespace orvel
