#include "bridge/outside_pictures.h"

#include "base/encoding.h"
#include "base/error.h"
#include "base/text.h"
#include "io/http.h"
#include "io/picture_size.h"

namespace orvel {
namespace {

constexpr std::string_view OUTSIDE_ROUTE = "/outside/";
constexpr Duration PICTURE_TIMEOUT = 30s;
constexpr Duration PICTURE_STALL = 10s;
constexpr int MAX_REDIRECTS = 5;

// Parsed as a browser parses it, so that what is fetched is what a page would have fetched.
Url fetchable_url(std::string_view address) {
  const auto url = Url::try_parse(address);
  if (!url) throw Error("picture address is not an address");
  if (!url->user_info.empty()) throw Error("picture address holds credentials");
  // Plain HTTP reaches only this machine, where the maker's service may run during development.
  if (url->scheme == "https" || (url->scheme == "http" && url->is_local())) return *url;
  throw Error("picture address is not https");
}

HttpResponse fetch_picture(const Url& url, std::stop_token stop) {
  const HttpClient client({.timeout = PICTURE_TIMEOUT, .stall_timeout = PICTURE_STALL, .max_redirects = MAX_REDIRECTS});
  auto response = client.send({.url = url.text(), .stop = std::move(stop), .max_body = MAX_OUTSIDE_PICTURE_BYTES});
  response.require_ok();
  return response;
}

}  // namespace

std::optional<WebResource> outside_picture_resource(std::string_view address_path, std::stop_token stop) {
  const auto encoded = strip_prefix(address_path, OUTSIDE_ROUTE);
  if (!encoded) return std::nullopt;
  auto response = fetch_picture(fetchable_url(percent_decode(*encoded)), std::move(stop));
  if (!is_showable_picture(response.body)) throw Error("picture cannot be shown");
  const auto type = *picture_mime_type(response.body);
  return WebResource{.content = std::move(response.body), .mime_type = std::string(type)};
}

}  // namespace orvel
