/*
 * Streams one pack file into an open target while counting and hashing its bytes. The host rule is
 * applied to the first address and again to each redirect. The Verifier is built before the
 * request, so a record with an invalid size or without a valid SHA-1 is refused before any
 * transfer. Each chunk passes the verifier before it is written, but only `finish`, after the
 * stream has ended, shows that the bytes are the declared ones.
 */
#include "mods/modpacks/pack_download.h"

#include "base/digest.h"
#include "base/text.h"
#include "config/services.h"
#include "mods/modrinth/client.h"

namespace orvel {
namespace {

constexpr Duration DOWNLOAD_TIMEOUT = 120s;
constexpr int MAX_REDIRECTS = 4;
constexpr std::string_view REDIRECT_REJECTED = "Modpack download redirect rejected";

bool pack_redirect_policy(const Url& target) {
  if (!is_allowed_pack_url(target.text())) throw Error(REDIRECT_REJECTED);
  return true;
}

HttpClient pack_download_client() {
  auto options = modrinth_http_options(DOWNLOAD_TIMEOUT);
  options.max_redirects = MAX_REDIRECTS;
  options.may_redirect = pack_redirect_policy;
  return HttpClient(std::move(options));
}

// Holds the bytes that arrive to what was declared.
class Verifier {
 public:
  explicit Verifier(const PackDownload& download) : remaining_(download.size) {
    const auto sha1 = valid_sha1(download.hashes);
    // A declared size of 0 is refused too, while exactly 256 MiB still passes.
    if (!sha1 || download.size == 0 || download.size > PACK_MAX_FILE_BYTES) {
      throw Error("A pack file is missing its checksum or has an invalid size.");
    }
    checks_.push_back({Digest(Algorithm::sha1), *sha1});
    if (const auto sha512 = find_hash(download.hashes, "sha512")) {
      if (!is_hex(*sha512, SHA512_HEX_LENGTH)) throw Error("A pack file has an invalid SHA-512 checksum.");
      checks_.push_back({Digest(Algorithm::sha512), *sha512});
    }
  }

  void update(std::string_view chunk) {
    // Tested before subtracting, because `remaining_` is unsigned and would wrap around. With 10
    // bytes left, a chunk of 11 throws here and is not written.
    if (chunk.size() > remaining_) throw Error("A pack download exceeded its declared size.");
    remaining_ -= chunk.size();
    for (auto& check : checks_)
      check.digest.update(chunk);
  }

  void finish() {
    const auto passes = [](Check& check) { return equals_ignore_case(check.digest.finish_hex(), check.expected); };
    // Bytes still owed mean that the stream ended early; too many have already failed in `update`.
    if (remaining_ > 0 || !std::ranges::all_of(checks_, passes))
      throw Error("A downloaded pack file failed verification.");
  }

 private:
  struct Check {
    Digest digest;
    std::string expected;
  };

  uint64_t remaining_;
  std::vector<Check> checks_;
};

}  // namespace

bool is_allowed_pack_url(std::string_view url) {
  const auto parsed = Url::try_parse(url);
  return parsed && parsed->scheme == "https" && parsed->user_info.empty() && !parsed->port &&
         is_one_of(parsed->host, config::PACK_DOWNLOAD_HOSTS);
}

void download_pack_file(const PackDownload& download, File& target, std::stop_token stop) {
  if (!is_allowed_pack_url(download.url)) throw Error("This pack uses an unsupported download host.");
  Verifier verifier(download);
  const auto on_head = [](const HttpResponse& head) { head.require_ok(); };
  const auto on_data = [&](std::string_view chunk) {
    verifier.update(chunk);
    target.write(chunk);
  };
  try {
    pack_download_client().stream({.url = download.url, .stop = std::move(stop)}, {on_head, on_data});
  } catch (const Error& failure) {
    // Running out of redirects gets the same message as a redirect to a refused host.
    if (failure.is(std::errc::too_many_links)) throw Error(REDIRECT_REJECTED);
    throw;
  }
  verifier.finish();
}

}  // namespace orvel
