// Frames from whatever listens on the Discord client's socket.
#include "base/clock.h"
#include "base/deadline.h"
#include "fuzz_input.h"
#include "platform/socket.h"
#include "social/discord_ipc.h"
#include "support/test_app.h"

namespace {

using namespace orvel;

const Path& socket_path() {
  static const TempDir folder;
  static const auto path = folder / "discord-ipc-0";
  return path;
}

// One listening socket for the whole run; each input is a connection of its own.
Listener& listener() {
  static auto claimed = Listener::claim_local(socket_path());
  return *claimed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const SystemClock clock;
  const Deadline deadline(clock, 1s);
  auto& listening = listener();
  auto client = Socket::connect_local(socket_path());
  {
    auto server = listening.accept(deadline);
    server.write(fuzz::text_of(data, size), deadline);
  }
  // The server's end is closed, so reading ends with the input.
  fuzz::refusing([&] {
    for (;;)
      discord_read_frame(client, deadline);
  });
  return 0;
}
