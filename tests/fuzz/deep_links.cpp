// A link that the desktop hands over, from any web page or chat.
#include "shell/deep_links.h"

#include "base/json_record.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto text = orvel::fuzz::text_of(data, size);
  orvel::is_launch_profile_id(text);
  // The pages receive it as JSON, so it must be writable as such.
  if (const auto link = orvel::parse_deep_link(text)) orvel::json_text(*link);
  return 0;
}
