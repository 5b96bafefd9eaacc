// The file choosers that a page opens with `<input type="file">`. WebKit's own start in the working folder.
#pragma once

#include <webkit2/webkit2.h>

#include "platform/toolkit.h"

namespace orvel {

class PageChoosers {
 public:
  explicit PageChoosers(WebKitWebView* view);

  // Until then, and where the launcher says nothing, WebKit shows its own.
  void use(PageHandlers::ChooserFolder folder, PageHandlers::ChosenInChooser chosen);

 private:
  void run(WebKitFileChooserRequest* request);

  WebKitWebView* view_;
  PageHandlers::ChooserFolder folder_;
  PageHandlers::ChosenInChooser chosen_;
};

}  // namespace orvel
