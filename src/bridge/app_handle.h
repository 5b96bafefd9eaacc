// What every room may use of its surroundings. It knows no feature, and lives as long as the launcher.
#pragma once

#include "base/clock.h"
#include "base/tasks.h"
#include "bridge/asset_scope.h"
#include "bridge/checked_pictures.h"
#include "bridge/page_link.h"
#include "platform/desktop.h"
#include "platform/folders.h"

namespace orvel {

struct AppHandle {
  KnownFolders folders;
  Desktop desktop;
  Clock& clock;
  PageLink pages;
  AssetScope assets;
  // The jars whose icons the pages may load. Every reading of a mod list allows its own, on a handle held const.
  mutable AssetScope mod_icons;
  // The pictures that the launcher checked and gives the pages by address, on a handle held const.
  mutable CheckedPictures pictures;
  Tasks tasks;

  void emit(std::string_view event, const auto& payload) const { pages.emit(event, payload); }

  // Pass it to every wait of a command, so that quitting does not hang on it.
  std::stop_token quitting() const { return tasks.stop_token(); }
};

}  // namespace orvel
