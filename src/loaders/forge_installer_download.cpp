/*
 * Finds and downloads a Forge installer whose exact published name is not known beforehand.
 * Candidate names are tried in order, and each attempt fetches the digest first and then the jar,
 * with the digest attached for the download. The first success is returned. If every candidate
 * fails, the error of the last one is thrown again.
 */
#include "loaders/forge_installer_download.h"

#include "base/text.h"
#include "base/unicode.h"
#include "config/services.h"
#include "downloads/downloads.h"
#include "game/metadata.h"
#include "io/files.h"

namespace orvel {
namespace {

constexpr std::string_view STAGE = "Downloading Forge installer";

// Old builds carry the name of their branch as a suffix.
std::vector<std::string> forge_maven_versions(std::string_view version, std::string_view build) {
  // For 1.7.10 and build 10.13.4.1614 this gives "1.7.10-10.13.4.1614" and then
  // "1.7.10-10.13.4.1614-1.7.10". Version 1.7.2 gets a third name, tried before the others.
  const auto plain = fmt::format("{}-{}", version, build);
  std::vector<std::string> candidates{plain, fmt::format("{}-{}", plain, version)};
  if (version == "1.7.2") candidates.insert(candidates.begin(), plain + "-mc172");
  return candidates;
}

DownloadItem installer_item(const Path& folder, std::string_view maven_version) {
  const auto name = fmt::format("forge-{}-installer.jar", maven_version);
  return {.url = fmt::format("{}/net/minecraftforge/forge/{}/{}", config::FORGE_MAVEN_ROOT, maven_version, name),
          .path = folder / name};
}

std::string fetch_published_sha1(const DownloadItem& installer, const Clock& clock, std::stop_token stop) {
  return with_context(fmt::format("Couldn't download {}.sha1", installer.path.filename()), [&] {
    const auto answer = metadata_client(clock).get(installer.url + ".sha1", stop);
    answer.require_ok();
    // Some repositories put the file's name after the digest.
    const auto words = split_white_space(answer.body);
    // An empty answer or an error page served as a success is refused here, because the first word
    // must be a full hexadecimal digest.
    if (words.empty() || !is_hex(words.front(), SHA1_HEX_DIGITS)) throw Error("the file holds no SHA-1 digest");
    return std::string(words.front());
  });
}

}  // namespace

Path download_forge_installer(AppHandle& app, DownloadState& downloads, const Path& folder, std::string_view version,
                              std::string_view build) {
  const InstallStop stop(downloads, app.quitting());
  std::exception_ptr last_failure;
  for (const auto& maven_version : forge_maven_versions(version, build)) {
    auto installer = installer_item(folder, maven_version);
    // Clears what an earlier run left at this path. It stands outside the try, so a failure to
    // remove ends the whole search.
    with_context("Could not replace the Forge installer archive", [&] { remove_entry(installer.path); });
    emit_installer_progress(app, STAGE, 0, 1);
    try {
      installer.sha1 = fetch_published_sha1(installer, app.clock, stop.token());
      download_batch(app, downloads, STAGE, {installer});
      // The batch knows nothing of a cancel that came just before it.
      check_not_cancelled(stop.token());
      return installer.path;
    } catch (const Error&) {
      // A cancel can surface as a failed attempt, so it is checked here; otherwise the loop would
      // go on to the next name.
      check_not_cancelled(stop.token());
      last_failure = std::current_exception();
    }
  }
  // Never null here: there are at least two candidates, and the loop ends only after each has
  // failed.
  std::rethrow_exception(last_failure);
}

}  // namespace orvel
