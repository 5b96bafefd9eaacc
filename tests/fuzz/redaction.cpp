// A game's log, scrubbed before it is shown or shared.
#include "logs/redaction.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto text = orvel::fuzz::text_of(data, size);
  orvel::redact_log(text, "/home/player");
  return 0;
}
