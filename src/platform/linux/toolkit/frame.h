// What a window without a system frame has to do itself: moving by the page's drag regions and resizing by its edges.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <optional>

namespace orvel {

class Frame {
 public:
  // Takes the window's frame away and fills it with the view.
  Frame(GtkWindow* window, WebKitWebView* view, std::function<void()> toggle_maximize);

 private:
  // The left button while it is down, in screen coordinates.
  struct Press {
    int x;
    int y;
    guint32 time;
    // The page reports it a moment after the press, when the pointer may have travelled already.
    bool on_drag_region = false;
    bool travelled = false;
  };

  void follow_pointer(WebKitWebView* view);
  void move_if_dragged();

  GtkWindow* window_;
  std::optional<Press> press_;
};

}  // namespace orvel
