// An update's signature file; before the first NUL, the public key's file. Both arrive in base64, as stored.
#include "base/encoding.h"
#include "fuzz_input.h"
#include "support/minisign_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvel;
  const auto [key, signature] = fuzz::split_at_nul(fuzz::text_of(data, size));
  fuzz::refusing([&] { verify_minisign("package", base64_encode(signature), base64_encode(key)); });
  // And as text that may not be base64 at all.
  fuzz::refusing([&] { verify_minisign("package", signature, key); });
  return 0;
}
