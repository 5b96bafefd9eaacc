/*
 * Picks the Java major or the fixed build for a game and sees to it that this runtime lies in the
 * app's data folder. A configured executable ends the choice early. Otherwise the runtime's folder
 * is searched, and only when it holds no executable is an archive looked up, downloaded, unpacked
 * beside it and swapped in. One turn, keyed by the runtime's folder, spans the search and the
 * installation, so callers that need the same runtime do not install it twice.
 */
#include "game/runtime.h"

#include "config/services.h"
#include "downloads/downloads.h"
#include "game/adoptium.h"
#include "game/runtime_archive.h"
#include "io/files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

// Must stay in ascending order, since `required_java_major` does a binary search in it.
constexpr std::array<uint32_t, 3> LONG_TERM_MAJORS = {8, 17, 21};
constexpr std::string_view FORGE_1_16_4_RELEASE = "8u312b07";

std::string runtime_label(const RuntimeSpec& runtime) {
  // Tested first because the Zulu spec carries no `release` and would otherwise be labelled plain
  // "Java 7".
  if (runtime.source == RuntimeSource::zulu7) return "Zulu Java 7u352 compatibility runtime";
  if (runtime.release) return fmt::format("Java {} compatibility runtime", *runtime.release);
  return fmt::format("Java {}", runtime.major);
}

DownloadItem zulu7_archive(const Path& root) {
  // The item below has no size either, so without a digest nothing would tell a wrong archive from
  // the right one.
  if (config::ZULU7_SHA256.empty()) {
    throw Error("This build of Orvel cannot verify the Java 7 runtime that Forge for Minecraft 1.7.2 needs.");
  }
  const auto name = fmt::format("zulu7.56.0.11-ca-jdk7.0.352-{}", game_host().zulu_archive_suffix);
  return {.url = fmt::format("{}/zulu/bin/{}", config::AZUL_DOWNLOAD_BASE, name),
          .path = root / name,
          .sha256 = std::string(config::ZULU7_SHA256)};
}

DownloadItem runtime_archive(const RuntimeSpec& runtime, const Path& root, const Clock& clock, std::stop_token stop) {
  if (runtime.source == RuntimeSource::zulu7) return zulu7_archive(root);
  const auto package = adoptium_package(runtime.major, runtime.release, game_host(), clock, stop);
  return {.url = package.link, .path = root / package.name, .size = package.size, .sha256 = package.checksum};
}

// Whatever fails, the previous runtime is still in its folder or back in it.
void swap_runtime(const Path& staging, const Path& folder, const Path& backup) {
  // A backup can be left over from a swap that was cut short. It goes first, so that the current
  // runtime can take its name.
  with_context("Could not remove the previous Java runtime backup", [&] { remove_tree(backup); });
  with_context("Could not replace the previous Java runtime", [&] {
    if (inspect_entry(folder)) move_replacing(folder, backup);
  });
  try {
    move_replacing(staging, folder);
  } catch (const Error& cause) {
    // On a first install there is no backup and this move cannot succeed. `attempt` keeps such a
    // failure from taking the place of `cause`.
    attempt([&] { move_replacing(backup, folder); });
    attempt([&] { remove_tree(staging); });
    throw Error("Could not finalize Java runtime installation: {}", cause.what());
  }
  with_context("Could not remove the previous Java runtime", [&] { remove_tree(backup); });
}

Path unpack_runtime(const RuntimeSpec& runtime, const Path& archive, const Path& root) {
  const auto staging = root / fmt::format(".{}-staging", runtime.id);
  const auto executable = extract_runtime_archive(archive, staging, runtime.major, game_host());
  // Reached only once the archive has been unpacked and an executable found in it.
  with_context("Could not remove the downloaded Java archive", [&] { remove_entry(archive); });
  swap_runtime(staging, root / runtime.id, root / fmt::format(".{}-backup", runtime.id));
  // `executable` points into the staging folder, which has just been renamed, so its part below
  // that folder is joined to the final one: ".java17-staging/jdk/bin/java" becomes
  // "java17/jdk/bin/java".
  return root / runtime.id / executable.lexically_relative(staging);
}

}  // namespace

uint32_t required_java_major(uint32_t major) {
  // Finds the first entry that is not below `major`: 16 gives 17, 17 stays 17 and 18 gives 21. For
  // 25 there is no such entry, and 25 itself is used.
  const auto rounded = std::ranges::lower_bound(LONG_TERM_MAJORS, major);
  return rounded == LONG_TERM_MAJORS.end() ? major : *rounded;
}

std::optional<std::string> configured_java_path(const Settings& settings, uint32_t major) {
  const auto path = text_at(settings, "javaPath").value_or("");
  // `java_for_game` passes the rounded major, so a version that asks for Java 7 arrives here as 8
  // and does use the configured path.
  if (major != DEFAULT_JAVA_MAJOR || path.empty()) return std::nullopt;
  if (!is_file(path)) throw Error("The configured Java executable does not exist: {}", path);
  return path;
}

std::optional<RuntimeSpec> forge_runtime_override(std::string_view version, std::string_view loader) {
  if (loader != "forge") return std::nullopt;
  if (version == "1.7.2") {
    return RuntimeSpec{.id = "java7-forge-1.7.2-zulu7.56.0.11", .major = 7, .source = RuntimeSource::zulu7};
  }
  if (version == "1.16.4") {
    // The id becomes a folder name, here "java8-forge-1.16.4-8u312b07". This build thus lies
    // beside the general "java8" folder, and neither replaces the other.
    return RuntimeSpec{.id = fmt::format("java8-forge-{}-{}", version, FORGE_1_16_4_RELEASE),
                       .major = 8,
                       .source = RuntimeSource::named_release,
                       .release = std::string(FORGE_1_16_4_RELEASE)};
  }
  return std::nullopt;
}

std::string java_for_game(AppHandle& app, DownloadState& downloads, uint32_t major) {
  const auto required = required_java_major(major);
  if (auto configured = configured_java_path(settings_get(app), required)) return *std::move(configured);
  // Named after the rounded major, so games that ask for 16 and for 17 share the "java17" folder.
  return ensure_java_runtime(app, downloads, {.id = fmt::format("java{}", required), .major = required});
}

std::string ensure_java_runtime(AppHandle& app, DownloadState& downloads, const RuntimeSpec& runtime) {
  const auto root = app_data_dir(app) / "runtime";
  const InstallStop stop(downloads, app.quitting());
  // Waits with the stop token, so a cancelled install does not stay in the queue.
  const auto turn = downloads.turns.take(root / runtime.id, stop.token());
  // Has to follow the turn, since another call may have installed this runtime during the wait. It
  // also comes before the package lookup, so an installed runtime needs no network.
  if (const auto installed = find_java_executable(root / runtime.id, game_host())) return installed->string();

  with_context("Could not create Java runtime directory", [&] { create_folders(root); });
  const auto archive = runtime_archive(runtime, root, app.clock, stop.token());
  download_batch(app, downloads, fmt::format("Downloading {}", runtime_label(runtime)), {archive});
  return unpack_runtime(runtime, archive.path, root).string();
}

}  // namespace orvel
