#include "accounts/skin_upload.h"

#include "accounts/api_address.h"
#include "accounts/api_client.h"
#include "accounts/session.h"
#include "config/services.h"
#include "io/chosen_files.h"
#include "io/files.h"
#include "io/multipart.h"
#include "io/png.h"
#include "settings/dialog_folders.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_FILE_BYTES = 1 << 20;
constexpr uint64_t DECODER_MEMORY_LIMIT = 64 << 20;
constexpr uint32_t SKIN_WIDTH = 64;
constexpr uint32_t SKIN_HEIGHT = 64;
constexpr uint32_t OLD_SKIN_HEIGHT = 32;
constexpr Duration UPLOAD_TIMEOUT = 25s;

std::string read_skin_file(const Path& path) {
  try {
    return read_chosen_file(path, MAX_FILE_BYTES);
  } catch (const Error& cause) {
    if (cause.is(std::errc::file_too_large)) throw Error("The skin PNG exceeds 1 MB.");
    throw;
  }
}

bool is_skin_shape(const PngHeader& header) {
  return header.width == SKIN_WIDTH && (header.height == SKIN_HEIGHT || header.height == OLD_SKIN_HEIGHT) &&
         !header.animated;
}

HttpRequest guest_upload(const LaunchCredentials& player, std::string_view variant, const std::string& png) {
  if (player.session_token.empty()) throw Error("Sign in again before uploading a skin.");
  const auto url = orvel_api_url(player.api_base_url, "/api/v1/me/skin");
  HttpRequest request{.method = "PUT", .url = url.with_query({{"slim", variant == "slim" ? "1" : "0"}}).text()};
  request.bearer(player.session_token.reveal()).content("image/png", png);
  return request;
}

HttpRequest microsoft_upload(const LaunchCredentials& player, std::string_view variant, const std::string& png) {
  MultipartForm form;
  form.field("variant", variant).file("file", "skin.png", "image/png", png);
  HttpRequest request{.method = "POST", .url = fmt::format("{}/minecraft/profile/skins", config::MINECRAFT_SERVICES)};
  request.bearer(player.access_token.reveal()).content(form.content_type(), form.body());
  return request;
}

// The file's bytes, unchanged, once they have decoded as a still PNG image of a skin's size.
std::string validate_skin_png(const Path& path) {
  auto bytes = read_skin_file(path);
  const auto header = or_fail("Choose a valid PNG image.", [&] { return read_png_header(bytes); });
  if (!is_skin_shape(header)) throw Error("Skins must be a 64×64 or 64×32 PNG image.");
  or_fail("The PNG image is damaged.", [&] { decode_png(bytes, DECODER_MEMORY_LIMIT); });
  return bytes;
}

}  // namespace

std::optional<SkinUploadResult> upload_skin(const AppHandle& app, std::string_view variant,
                                            const std::optional<std::string>& account_id) {
  if (variant != "classic" && variant != "slim") throw Error("Choose a classic or slim skin.");
  const auto player = launch_credentials(app, account_id);
  const auto path = pick_file(app, {.name = "skins", .usual = UsualFolder::downloads},
                              {.title = "Choose a skin", .filters = {{"Skin PNG", {"png"}}}});
  if (!path) return std::nullopt;

  const auto png = validate_skin_png(*path);
  auto request = player.account_type == OFFLINE_ACCOUNT ? guest_upload(player, variant, png)
                                                        : microsoft_upload(player, variant, png);
  const auto answer = with_context("Could not upload the skin", [&] {
    return send_credentialed(app, orvel_api_client(app.clock, UPLOAD_TIMEOUT), std::move(request));
  });
  if (!answer.ok()) throw Error("The skin upload was rejected (HTTP {}).", answer.status());
  auto shown = app.pictures.address_of(png);
  if (!shown) throw Error("The skin was sent, but it cannot be shown.");
  return SkinUploadResult{*std::move(shown)};
}

}  // namespace orvel
