#include "accounts/api_client.h"

#include "accounts/api_address.h"
#include "base/text.h"
#include "config/identity.h"
#include "io/files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr size_t INSTALLATION_ID_DIGITS = 32;

// The service still reads the headers under the product's former name.
void add_under_both_names(HttpRequest& request, std::string_view name, std::string_view value) {
  for (const auto* product : {"Orvel", "Ulmar"})
    request.header(fmt::format("X-{}-{}", product, name), std::string(value));
}

}  // namespace

HttpClient orvel_api_client(const Clock& clock, Duration timeout) {
  return HttpClient({.timeout = timeout, .clock = &clock, .max_redirects = 0});
}

std::string installation_id(const Path& folder) {
  const auto path = folder / "device.json";
  if (!inspect_entry(path)) {
    create_folders(folder);
    // Of two callers that get here at once, both go on to read the winner's file.
    create_file_once(path, json_text(Json{{"id", random_hex(INSTALLATION_ID_DIGITS / 2)}}), Access::owner_only);
  }
  const auto text = read_file(path);
  const auto document = attempt([&] { return parse_json(text); });
  auto id = document ? text_at(*document, "id").value_or("") : "";
  if (!is_hex(id, INSTALLATION_ID_DIGITS)) throw Error("The local Orvel installation ID is invalid.");
  return id;
}

void add_client_headers(HttpRequest& request, const Path& folder) {
  add_under_both_names(request, "Client", "launcher");
  add_under_both_names(request, "Version", config::VERSION);
  if (const auto id = attempt([&] { return installation_id(folder); })) add_under_both_names(request, "Device", *id);
}

HttpRequest auth_request(const AppHandle& app, std::string_view base, std::string_view tail, Json body) {
  const ScopeExit wiping([&] { wipe(body); });
  HttpRequest request{.method = "POST", .url = orvel_auth_url(base, tail).text()};
  add_client_headers(request, shared_data_dir(app));
  request.json(body);
  return request;
}

ServiceAnswer post_auth_request(const AppHandle& app, HttpRequest request) {
  return or_fail("Could not reach the Orvel sign-in API.",
                 [&] { return send_credentialed(app, orvel_api_client(app.clock), std::move(request)); });
}

Error api_status_error(int status, std::string_view action) {
  switch (status) {
    case 401:
      return Error("Orvel refused to {}. Check the credentials and try again.", action);
    case 403:
      return Error("Orvel does not allow this account to {}.", action);
    case 409:
      return Error("Orvel reported an account conflict while trying to {}.", action);
    case 429:
      return Error("Too many attempts. Wait before trying again.");
    default:
      return Error("Orvel could not {} (HTTP {}).", action, status);
  }
}

}  // namespace orvel
