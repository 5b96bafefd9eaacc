/*
 * Builds a query for a Java major version or a named release, sends it, and takes the first
 * package from the answer. The two kinds of query are answered in different shapes, so `release`
 * selects both the address and the reader, and these must stay in step. The package is checked
 * before it is handed out, because its name, size, checksum and link come from the network.
 */
#include "game/adoptium.h"

#include "base/digest.h"
#include "base/text.h"
#include "config/services.h"
#include "downloads/download_state.h"
#include "game/metadata.h"
#include "io/names.h"

namespace orvel {
namespace {

struct AdoptiumBinary {
  JavaRuntimePackage package;

  void fields(auto& field) { field("package", package); }
};

// An element of the answer to a "latest" query, which holds a single binary.
struct AdoptiumRelease {
  AdoptiumBinary binary;

  void fields(auto& field) { field("binary", binary); }
};

// An element of the answer to a "version" query, which holds a list of binaries.
struct AdoptiumVersionRelease {
  std::vector<AdoptiumBinary> binaries;

  void fields(auto& field) { field("binaries", binaries); }
};

// Java 21 on Linux asks for "latest/21/hotspot" with architecture x64 and os linux. A named
// release takes the "version" path instead, where the heap size is given as well.
std::string query_url(uint32_t major, const std::optional<std::string>& release, const GameHost& host) {
  const auto path = release ? fmt::format("version/{}", *release) : fmt::format("latest/{}/hotspot", major);
  return fmt::format("{}/v3/assets/{}?architecture={}{}&image_type=jre&os={}&vendor=eclipse", config::ADOPTIUM_API_BASE,
                     path, host.rule_arch, release ? "&heap_size=normal" : "", host.runtime_os);
}

HttpResponse ask(const std::string& url, uint32_t major, const Clock& clock, std::stop_token stop) {
  try {
    return metadata_client(clock).get(url, stop);
  } catch (const Error& cause) {
    // Comes first so that a request ended by a stop is not reported as a failure to reach the
    // service.
    check_not_cancelled(stop);
    throw Error("Could not reach Adoptium for Java {}: {}", major, cause.what());
  }
}

std::optional<JavaRuntimePackage> latest_package(std::string_view body) {
  const auto releases = parse_record<std::vector<AdoptiumRelease>>(body);
  if (releases.empty()) return std::nullopt;
  return releases.front().binary.package;
}

// Either list may be empty, and both must be tested before `front`, which is undefined on an empty
// vector.
std::optional<JavaRuntimePackage> named_package(std::string_view body) {
  const auto releases = parse_record<std::vector<AdoptiumVersionRelease>>(body);
  if (releases.empty() || releases.front().binaries.empty()) return std::nullopt;
  return releases.front().binaries.front().package;
}

void check_package(const JavaRuntimePackage& package) {
  // The download is later measured against these two values, so a zero size or a checksum that is
  // not SHA-256 hex is refused here.
  if (package.size == 0 || !is_hex(package.checksum, SHA256_HEX_DIGITS)) {
    throw Error("Adoptium returned invalid Java runtime integrity metadata.");
  }
  // The name must be a bare file name, with no way into another folder, and must end in one of two
  // archive types.
  if (!is_child_name(package.name) || !(package.name.ends_with(".zip") || package.name.ends_with(".tar.gz"))) {
    throw Error("Adoptium returned an invalid Java runtime archive name.");
  }
  const auto link =
      with_context("Adoptium returned an invalid Java download URL", [&] { return Url::parse(package.link); });
  if (link.scheme != "https") throw Error("Adoptium returned an insecure Java download URL.");
}

}  // namespace

JavaRuntimePackage adoptium_package(uint32_t major, const std::optional<std::string>& release, const GameHost& host,
                                    const Clock& clock, std::stop_token stop) {
  const auto answer = ask(query_url(major, release, host), major, clock, stop);
  if (!answer.ok()) throw Error("Adoptium could not find Java {} for this platform (HTTP {}).", major, answer.status);

  // Used in messages only: the release's name if there is one, otherwise the major version.
  const auto wanted = release.value_or(std::to_string(major));
  const auto package = with_context(fmt::format("Could not read Adoptium's Java {} metadata", wanted),
                                    [&] { return release ? named_package(answer.body) : latest_package(answer.body); });
  // An empty list in a well-formed answer ends here, while an answer that cannot be parsed fails
  // in the step before.
  if (!package) throw Error("Adoptium has no Java {} runtime for this platform.", wanted);
  check_package(*package);
  return *package;
}

}  // namespace orvel
