/*
 * Uploads one screenshot and returns the service's description of it. The file is resolved and
 * read before the session is loaded, so a bad id or an oversized picture fails without any
 * request. A refused session is renewed and the upload retried once. The answer is checked before
 * its page address is stored, and a failure to store it is only logged, since the upload itself
 * has succeeded.
 */
#include "content/screenshot_sharing.h"

#include "accounts/api_address.h"
#include "accounts/renewal.h"
#include "accounts/session.h"
#include "content/screenshot_id.h"
#include "content/screenshot_links.h"
#include "io/files.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_SHARED_BYTES = 12 * 1024 * 1024;
constexpr Duration UPLOAD_TIMEOUT = 60s;

std::string read_shareable(const Path& file) {
  try {
    return read_file(file, MAX_SHARED_BYTES);
  } catch (const Error& cause) {
    if (cause.is(std::errc::file_too_large)) throw Error("That screenshot is too big to share (12 MB max).");
    throw Error("Could not read screenshot: {}", cause.what());
  }
}

AccountSession sharing_session(const AppHandle& app) {
  auto session = load_selected_session(app);
  if (!session) throw Error("Sign in before sharing a screenshot.");
  // A session can be present and still lack the token that the upload sends, so this case has its
  // own message.
  if (session->session_token().empty()) throw Error("Your Orvel session cannot share screenshots. Sign in again.");
  return std::move(*session);
}

// Takes the session by value because a renewal changes it; `send` refers to this copy.
ServiceAnswer upload(const AppHandle& app, AccountSession session, const std::string& png) {
  const auto url = orvel_api_url(session.api_base_url, "/api/v1/screenshots");
  const auto client = orvel_api_client(app.clock, UPLOAD_TIMEOUT);
  // Builds a new request at each call, as the request is moved away when sent. The token is read
  // at that moment, so the retry carries the renewed one.
  const auto send = [&] {
    HttpRequest request{.method = "POST", .url = url.text()};
    request.bearer(session.session_token().reveal()).content("image/png", png);
    return send_credentialed(app, client, std::move(request));
  };

  auto answer = with_context("Could not reach the Orvel servers", send);
  // Only a 401 is worth a retry. Other failures go back as answers, and shared_screenshot_in turns
  // them into errors.
  if (answer.status() != HTTP_UNAUTHORIZED) return answer;
  {
    // Not held during the upload, which may take a minute.
    const std::lock_guard lock(ACCOUNT_OPERATION_LOCK);
    renew_refused_session(app, client, session);
  }
  // The lock is released by now. A second 401 is returned like any other answer, so there is no
  // loop.
  return with_context("Could not retry the screenshot upload", send);
}

Json shared_screenshot_in(const ServiceAnswer& answer) {
  // Parsed before the status is looked at, because a failure's message is in the body too. A
  // failure whose body is not JSON is therefore reported as an invalid response.
  const auto body =
      with_context("Orvel returned an invalid screenshot response", [&] { return parse_json(answer.body()); });
  if (!answer.ok()) {
    // The service's own message comes first; without one, a status of 500 gives "Screenshot upload
    // failed (HTTP 500)."
    throw Error(text_at(body, "message").value_or(fmt::format("Screenshot upload failed (HTTP {}).", answer.status())));
  }
  const auto& screenshot = member(body, "screenshot");
  // A field that is missing or empty fails alike. screenshots_share relies on this when it takes
  // the value of "page" without a check.
  for (const auto* key : {"id", "page", "image"}) {
    if (text_at(screenshot, key).value_or("").empty()) throw Error("Orvel's screenshot response was incomplete.");
  }
  return screenshot;
}

}  // namespace

Json screenshots_share(const AppHandle& app, std::string_view id) {
  const auto png = read_shareable(resolve_screenshot(app, id));
  auto shared = shared_screenshot_in(upload(app, sharing_session(app), png));
  // Kept before the pages hear of it: the upload cannot be found again without its page.
  log_failure("Could not keep the screenshot's shared link",
              [&] { keep_shared_link(app, id, text_at(shared, "page").value()); });
  return shared;
}

}  // namespace orvel
