/*
 * Downloads a loader's libraries in one batch and then unpacks the native jars among them.
 */
#include "loaders/library_install.h"

#include "downloads/downloads.h"
#include "game/natives.h"
#include "io/files.h"

namespace orvel {
namespace {

void prepare_loader_natives(const VersionFiles& version, const std::vector<NativesJar>& jars) {
  // Without native jars, no natives folder is created.
  if (jars.empty()) return;
  with_context("Could not create native library directory", [&] { create_folders(version.natives()); });
  for (const auto& jar : jars)
    extract_natives(jar, version.natives());
}

}  // namespace

uint64_t install_loader_libraries(AppHandle& app, DownloadState& downloads, std::string_view label,
                                  const VersionFiles& version, const ResolvedLibraries& libraries) {
  // Has to finish before the unpacking, which reads jars that this batch puts on disk.
  const auto downloaded = download_batch(app, downloads, label, libraries.items);
  prepare_loader_natives(version, libraries.natives);
  return downloaded;
}

}  // namespace orvel
