// The end of an archive, looked for in any bytes.
#include "io/zip_end.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orvel::find_zip_end(orvel::fuzz::text_of(data, size));
  return 0;
}
