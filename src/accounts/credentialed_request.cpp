#include "accounts/credentialed_request.h"

namespace orvel {

const std::string& ServiceAnswer::body() const {
  if (break_off) throw *break_off;
  return received.reveal();
}

ServiceAnswer send_credentialed(const AppHandle& app, const HttpClient& client, HttpRequest request,
                                const std::function<void()>& on_status) {
  const ScopeExit wiping([&] {
    wipe(request.body);
    for (auto& header : request.headers)
      wipe(header.second);
  });
  request.stop = app.quitting();

  ServiceAnswer answer;
  std::string body;
  const auto take_head = [&](const HttpResponse& head) {
    answer.head = head;
    if (on_status) on_status();
  };
  const auto take_data = [&](std::string_view bytes) { collect_within(body, bytes, request.max_body); };
  try {
    client.stream(request, {take_head, take_data});
  } catch (const Error& cause) {
    if (answer.status() == 0) throw;
    answer.break_off = cause;
  }
  answer.received = Secret(std::move(body));
  return answer;
}

}  // namespace orvel
