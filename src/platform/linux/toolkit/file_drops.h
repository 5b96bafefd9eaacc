// Files dragged in from a file manager. WebKitGTK hides them from pages, so the drag is taken here and replayed in the
// page, which fetches each file from a one-time address.
#pragma once

#include <webkit2/webkit2.h>

#include <map>
#include <mutex>

#include "base/json.h"
#include "base/path.h"
#include "platform/web_resource.h"

namespace orvel {

class FileDrops {
 public:
  explicit FileDrops(WebKitWebView* view);

  // The dropped file that a path of the application's origin stands for, once. From any thread.
  std::optional<WebResource> take(const std::string& address);

 private:
  void deliver(GtkSelectionData* data);
  Json offer(const Path& file);

  WebKitWebView* view_;
  // Where the files were let go, while their names are on the way.
  std::optional<Json> drop_point_;
  std::mutex mutex_;
  std::map<std::string, Path> offered_;
};

}  // namespace orvel
