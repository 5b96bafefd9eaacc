/*
 * Fetches and uploads message images through requests that carry the account's session. Both
 * public functions check their input before anything is sent, go through
 * social_attachment_request, which renews a refused session and tries once more, and check what
 * comes back before they answer. Failures leave as errors with a text of their own.
 */
#include "social/attachments.h"

#include "accounts/api_address.h"
#include "accounts/renewal.h"
#include "base/encoding.h"
#include "base/text.h"
#include "io/picture_size.h"
#include "social/social_session.h"

namespace orvel {
namespace {

constexpr std::string_view ATTACHMENTS_PATH = "/api/v1/social/attachments";
constexpr std::array<std::string_view, 4> SUPPORTED_IMAGE_TYPES{"image/png", "image/gif", "image/jpeg", "image/webp"};
constexpr size_t ATTACHMENT_LIMIT = 6 << 20;
// Base64 turns 3 bytes into 4 characters, so 6,291,456 bytes become 8,388,608 characters. The
// limit divides by 3 without a remainder, so nothing is lost in rounding.
constexpr size_t ENCODED_LIMIT = ATTACHMENT_LIMIT / 3 * 4;
constexpr size_t MAX_ID_BYTES = 100;
constexpr Duration REQUEST_TIMEOUT = 25s;
constexpr std::string_view UNUSABLE_IMAGE = "Choose a supported image under 6 MB.";

struct UploadedId {
  std::string id;

  void fields(auto& field) { field("id", id); }
};

struct Uploaded {
  UploadedId attachment;

  void fields(auto& field) { field("attachment", attachment); }
};

// One rule for the ids that go into a request path and for those that the service gives to a new
// upload.
bool is_attachment_id(std::string_view id) {
  return is_word(id, 1, MAX_ID_BYTES, "-_");
}

// Takes its own copy of the request, because the caller may need to send the same content again
// with another token.
ServiceAnswer send_as(const AppHandle& app, const AccountSession& session, std::string_view path, HttpRequest request) {
  request.url = orvel_api_url(api_base(app), path).text();
  request.max_body = ATTACHMENT_LIMIT;
  request.bearer(session.session_token().reveal());
  return or_fail("Could not reach Orvel attachments.", [&] {
    return send_credentialed(app, orvel_api_client(app.clock, REQUEST_TIMEOUT), std::move(request));
  });
}

// A conversation's images are fetched side by side, so those that are refused together share one renewal.
void renew(const AppHandle& app, AccountSession& refused) {
  const std::scoped_lock lock(ACCOUNT_OPERATION_LOCK);
  renew_refused_session(app, orvel_api_client(app.clock), refused);
}

ServiceAnswer social_attachment_request(const AppHandle& app, std::string_view path, const HttpRequest& request = {}) {
  auto session = load_social_session(app);
  auto answer = send_as(app, session, path, request);
  if (answer.status() == HTTP_UNAUTHORIZED) {
    renew(app, session);
    // The session is loaded anew, since the one at hand was refused. There is no third try: a
    // second refusal ends in the error below.
    answer = send_as(app, load_social_session(app), path, request);
  }
  if (!answer.ok()) throw Error("Orvel refused the attachment (HTTP {}).", answer.status());
  return answer;
}

std::string image_type(const HttpResponse& head) {
  const auto value = head.header("Content-Type").value_or(std::string());
  // Drops parameters, so "image/png; q=1" gives "image/png"; without a semicolon the whole value
  // is kept. The view points into the local string, hence the copy on return.
  const auto type = std::string_view(value).substr(0, value.find(';'));
  const bool is_printable = std::ranges::all_of(value, [](char c) { return c == '\t' || (c >= ' ' && c <= '~'); });
  if (!is_printable || !is_one_of(type, SUPPORTED_IMAGE_TYPES)) throw Error("Unsupported attachment type.");
  return std::string(type);
}

}  // namespace

SocialImage get_social_image(const AppHandle& app, std::string_view id) {
  if (!is_attachment_id(id)) throw Error("Invalid attachment ID.");
  const auto answer = social_attachment_request(app, fmt::format("{}/{}", ATTACHMENTS_PATH, id));
  auto mime = image_type(answer.head);
  // The body may have ended early even though the status was good. Excess size is told apart
  // first, because the next check would report it as a plain read failure.
  if (answer.break_off && answer.break_off->is(std::errc::file_too_large)) throw Error("The attachment exceeds 6 MB.");
  if (answer.break_off) throw Error("Could not read the attachment.");
  // The header only claims a type, so the bytes themselves are examined too.
  if (!is_showable_picture(answer.body())) throw Error("The attachment is not a picture that can be shown.");
  return {std::move(mime), base64_encode(answer.body())};
}

std::string upload_social_image(const AppHandle& app, const std::string& mime, Base64Pieces data) {
  // The length of the text is checked before decoding, so an oversized image costs no decoding
  // work. The decoder then has its own limit in bytes.
  if (!is_one_of(mime, SUPPORTED_IMAGE_TYPES) || data.encoded_size() > ENCODED_LIMIT) throw Error(UNUSABLE_IMAGE);
  std::string bytes;
  if (!data.decode(ATTACHMENT_LIMIT, [&](std::string_view piece) { bytes.append(piece); }))
    throw Error("Invalid image data.");
  // Empty data passes the size check above, so it has to be refused here.
  if (bytes.empty()) throw Error(UNUSABLE_IMAGE);

  HttpRequest request{.method = "POST"};
  request.content(mime, std::move(bytes));
  const auto answer = social_attachment_request(app, ATTACHMENTS_PATH, request);
  const auto uploaded = or_fail("Orvel returned an invalid attachment.", [&] { return answer.read<Uploaded>(); });
  if (!is_attachment_id(uploaded.attachment.id)) throw Error("Orvel returned an invalid attachment ID.");
  return uploaded.attachment.id;
}

}  // namespace orvel
