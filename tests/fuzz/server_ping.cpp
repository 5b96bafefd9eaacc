// A server's reply to the status request: a frame, the status packet inside it, and its JSON.
#include "base/json.h"
#include "fuzz_input.h"
#include "servers/server_status.h"
#include "servers/status_packets.h"
#include "servers/wire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvel;
  WireReader reply(fuzz::text_of(data, size));
  const ReadExactly read = [&](size_t count) { return std::string(reply.take(count)); };
  fuzz::refusing([&] {
    const auto packet = read_status_frame(read);
    CheckedPictures pictures;
    read_server_status(parse_json(status_response_text(packet)), pictures);
  });
  return 0;
}
