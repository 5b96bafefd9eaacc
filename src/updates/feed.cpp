/*
 * Asks an update feed for a release and downloads its package to a file. `check_feed` fills in the
 * address, parses the answer, lets the caller's rule judge the version and picks this platform's
 * entry. `download_update` streams that package to disk and hands it back only once its signature
 * holds for the installed key. The feed address they start from comes out of `parse_update_feed`,
 * which admits HTTPS alone.
 */
#include "updates/feed.h"

#include "base/text.h"
#include "downloads/download_item.h"
#include "io/http.h"
#include "platform/file.h"
#include "platform/system.h"
#include "updates/minisign.h"

namespace orvel {
namespace {

constexpr Duration FEED_TIMEOUT = 30s;
// A package that arrives slower than a kilobyte a minute will not arrive.
constexpr Duration STALL_TIMEOUT = 60s;
constexpr uint64_t STALL_BYTES = 1024;
// The feed is held in memory and may take 1 MiB; a package goes to disk and may take 512 MiB.
constexpr uint64_t MAX_FEED_BYTES = 1 << 20;
constexpr uint64_t MAX_PACKAGE_BYTES = 512 << 20;
// The last percent is the signature check.
constexpr uint64_t LAST_PERCENT = 99;

struct PlatformPackage {
  std::string url;
  std::string signature;

  void fields(auto& field) {
    field("url", url);
    field("signature", signature);
  }
};

struct Feed {
  std::string version;
  std::map<std::string, PlatformPackage> platforms;

  void fields(auto& field) {
    field("version", version);
    field("platforms", platforms);
  }
};

std::string with_placeholders_filled(std::string address, const Installation& installed) {
  const std::pair<std::string_view, std::string_view> values[] = {{"current_version", installed.version},
                                                                  {"target", system_name()},
                                                                  {"arch", processor_architecture()},
                                                                  {"bundle_type", "executable"}};
  for (const auto& [name, value] : values) {
    address = replace_all(address, "{{" + std::string(name) + "}}", value);
    // The braces may arrive percent-encoded from a parsed address, so `%7B%7Btarget%7D%7D` is
    // filled in just as `{{target}}` is.
    address = replace_all(address, fmt::format("%7B%7B{}%7D%7D", name), value);
  }
  return address;
}

Feed fetch_feed(const AppHandle& app, std::string address) {
  const auto response = with_context("Could not check for updates", [&] {
    // A redirect is followed only where `is_download_url` accepts it, so the feed cannot lead to
    // an address that a package could not come from.
    const HttpClient client({.timeout = FEED_TIMEOUT, .may_redirect = is_download_url});
    auto answer = client.send({.url = std::move(address), .stop = app.quitting(), .max_body = MAX_FEED_BYTES});
    answer.require_ok();
    return answer;
  });
  return with_context("The update feed is not valid", [&] { return parse_record<Feed>(response.body); });
}

uint32_t percent_of(uint64_t received, uint64_t total) {
  // A total of 0 stands for an unknown length and gives 0, which also avoids dividing by zero. 500
  // of 1000 bytes give 50, and 1000 of 1000 give 99 by the cap. The package limit keeps the
  // product far below overflow.
  return total == 0 ? 0 : std::min(received * 100 / total, LAST_PERCENT);
}

// Written as it arrives, so that a package far too large costs no memory.
void fetch_package(const AppHandle& app, const Url& url, const Path& file,
                   const std::function<void(uint32_t)>& report) {
  auto written = File::create(file);
  uint64_t size = 0;
  HttpResponse head;
  // Empty at first, so that the first chunk is reported even at 0 percent; after that only a
  // changed percent is.
  std::optional<uint32_t> reported;
  const auto take = [&](std::string_view chunk) {
    // The body of an error answer is not written as a package. Its status is raised once the
    // stream has ended.
    if (!head.ok()) return;
    size += chunk.size();
    // Counted before writing, so the file stays within the limit even when the length header is
    // absent or wrong.
    if (size > MAX_PACKAGE_BYTES) throw Error("the package is too large");
    written.write(chunk);
    const auto percent = percent_of(size, head.content_length().value_or(0));
    if (std::exchange(reported, percent) != percent) report(percent);
  };
  with_context("Could not download the update", [&] {
    const HttpClient client({.stall_timeout = STALL_TIMEOUT,
                             .stall_bytes = STALL_BYTES,
                             .clock = &app.clock,
                             .may_redirect = is_download_url});
    // The head has to be stored before the first chunk, since `take` reads the status and the
    // length from it.
    client.stream({.url = url.text(), .stop = app.quitting()},
                  {.head = [&](const HttpResponse& response) { head = response; }, .data = take});
  });
  if (!head.ok()) throw Error("Download request failed with status: {}", head.status_text());
}

}  // namespace

Url parse_update_feed(std::string_view address) {
  if (address.empty()) throw Error("This build has no configured Tauri update feed.");
  const auto url = Url::try_parse(address);
  // An address with a user name or password in it is refused as well.
  if (!url || url->scheme != "https" || !url->user_info.empty()) throw Error("Use an HTTPS Tauri update feed.");
  return *url;
}

std::optional<Update> check_feed(const AppHandle& app, const Installation& installed, const Url& address,
                                 const std::function<bool(const SemanticVersion&)>& is_wanted) {
  // Comes before the request: without a key no package could be verified, so asking the feed would
  // be pointless.
  installed.require_key();
  const auto feed = fetch_feed(app, with_placeholders_filled(address.text(), installed));
  const auto version = SemanticVersion::parse(feed.version);
  if (!version) throw Error("The update feed names no valid version.");
  // Judged before the platform lookup, so a release that is not wanted may lack a package for this
  // system without causing an error.
  if (!is_wanted(*version)) return std::nullopt;

  const auto platform = fmt::format("{}-{}", system_name(), processor_architecture());
  const auto package = feed.platforms.find(platform);
  if (package == feed.platforms.end()) throw Error("Orvel {} has no package for {}.", feed.version, platform);
  return Update{.version = version->text(), .url = package->second.url, .signature = package->second.signature};
}

VerifiedPackage download_update(const AppHandle& app, const Installation& installed, Update update,
                                const std::function<void(uint32_t)>& report) {
  // Owns the folder, so an error in the download or the signature check removes the file as well.
  PackageFile package(app);
  fetch_package(app, check_download_url(update.url), package.path(), report);
  // Has to stand between the download and the return, because callers take a `VerifiedPackage` as
  // proof that the signature held.
  verify_minisign_file(package.path(), update.signature, installed.public_key);
  return {.update = std::move(update), .file = std::move(package)};
}

}  // namespace orvel
