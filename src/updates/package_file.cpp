/*
 * Gives each package a staging folder inside the launcher's data folder and clears those left
 * behind. Both sides use the same prefix, by which leftovers are found again.
 */
#include "updates/package_file.h"

#include "io/files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr std::string_view PACKAGE_PREFIX = ".update-package-";
constexpr std::string_view PACKAGE_NAME = "orvel";

std::unique_ptr<StagingDir> new_package_folder(const AppHandle& app) {
  const auto parent = app_data_dir(app);
  create_folders(parent);
  return std::make_unique<StagingDir>(parent, PACKAGE_PREFIX);
}

}  // namespace

// `path_` is built from `folder_`, so `folder_` has to stay declared first in the class.
PackageFile::PackageFile(const AppHandle& app)
    : folder_(new_package_folder(app)), path_(folder_->path() / PACKAGE_NAME) {}

void remove_unfinished_packages(const AppHandle& app) {
  remove_unfinished_folders(app_data_dir(app), PACKAGE_PREFIX);
}

}  // namespace orvel
