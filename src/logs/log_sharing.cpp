#include "logs/log_sharing.h"

#include "base/text.h"
#include "base/unicode.h"
#include "config/services.h"
#include "io/http.h"
#include "io/url.h"
#include "logs/log_files.h"
#include "logs/redaction.h"

namespace orvel {
namespace {

using config::LOG_PASTE_NAME;

constexpr size_t LOG_SHARE_MAX_BYTES = 9'000'000;
constexpr size_t MAX_PASTE_ID_BYTES = 64;
// The service answers with a link.
constexpr uint64_t MAX_ANSWER_BYTES = 64 << 10;
constexpr Duration UPLOAD_TIMEOUT = 20s;

// A cut line goes whole: the cut may have taken the word by which a secret in it is recognised. A log whose end is all
// one cut line would leave nothing, so it goes from the cut, which never parts a character.
std::string_view shared_end(std::string_view text) {
  if (text.size() <= LOG_SHARE_MAX_BYTES) return text;
  // One byte more shows whether the cut fell just after a line break.
  const auto whole_lines = without_first_line(text.substr(text.size() - LOG_SHARE_MAX_BYTES - 1));
  if (!whole_lines.empty()) return whole_lines;
  return take_last_bytes(text, LOG_SHARE_MAX_BYTES);
}

// The form that carries the redacted log, encoded piece by piece as the redaction goes: a log may be megabytes. Nothing
// when the log is empty once redacted.
std::optional<std::string> upload_form(const AppHandle& app, std::string_view text) {
  std::string form = "content=";
  // As much as the encoding can ever take, so that the form is never copied as it grows; what is never written costs
  // nothing.
  form.reserve(form.size() + 3 * text.size());
  bool blank = true;
  const auto redacted = redact_log_in_pieces(text, app.folders.home, [&](std::string_view piece) {
    blank = blank && trim(piece).empty();
    append_form_encoded(form, piece);
  });
  if (!redacted || blank) return std::nullopt;
  return form;
}

// An answer that breaks off keeps its status, and has no body.
HttpResponse upload(const AppHandle& app, std::string form) {
  HttpRequest request{.method = "POST", .url = std::string(config::LOG_PASTE_UPLOAD_URL), .stop = app.quitting()};
  request.content("application/x-www-form-urlencoded", std::move(form));
  const HttpClient client({.timeout = UPLOAD_TIMEOUT, .max_redirects = 0});
  HttpResponse response;
  const bool complete = attempt([&] {
    client.stream(request,
                  {.head = [&](const HttpResponse& head) { response = head; },
                   .data = [&](std::string_view piece) { collect_within(response.body, piece, MAX_ANSWER_BYTES); }});
  });
  if (response.status == 0) throw Error("Could not reach {}.", LOG_PASTE_NAME);
  if (!complete) response.body.clear();
  return response;
}

bool is_public_link(std::string_view url) {
  const auto id = strip_prefix(url, config::LOG_PASTE_LINK_PREFIX);
  return id && is_word(*id, 1, MAX_PASTE_ID_BYTES, "_");
}

std::string public_link(const HttpResponse& response) {
  if (!response.ok()) throw Error("{} refused the upload (HTTP {}).", LOG_PASTE_NAME, response.status);
  const auto answer = attempt([&] { return parse_json(response.body); });
  if (!answer) throw Error("Invalid response from {}.", LOG_PASTE_NAME);
  auto url = text_at(*answer, "url").value_or("");
  if (bool_at(*answer, "success") != true || !is_public_link(url)) {
    throw Error("{} did not return a valid public link.", LOG_PASTE_NAME);
  }
  return url;
}

}  // namespace

std::string share_log(const AppHandle& app, std::string_view text) {
  auto form = upload_form(app, shared_end(text));
  if (!form) throw Error("The log is empty.");
  return public_link(upload(app, *std::move(form)));
}

}  // namespace orvel
