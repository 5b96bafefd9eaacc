// Message digests and random values.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace orvel {

enum class Algorithm { md5, sha1, sha256, sha512, blake2b512 };

inline constexpr size_t SHA1_HEX_DIGITS = 40;
inline constexpr size_t SHA256_HEX_DIGITS = 64;

// A digest of data that comes in pieces.
class Digest {
 public:
  explicit Digest(Algorithm algorithm);

  void update(std::string_view bytes);
  // Ends the digest; call one of the two, once.
  std::string finish();
  std::string finish_hex();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string digest(Algorithm algorithm, std::string_view bytes);
std::string digest_hex(Algorithm algorithm, std::string_view bytes);

// From the system's secure generator.
std::string random_bytes(size_t count);
// `count` random bytes as twice as many hex digits.
std::string random_hex(size_t count);

}  // namespace orvel
