// The real desktop: the window with its web view, and the event loop. Only the `orvel` executable links it.
#pragma once

#include <memory>

#include "base/json.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "platform/web_resource.h"

namespace orvel {

struct WindowSetup {
  std::string identifier;
  std::string title;
  int width;
  int height;
  int min_width;
  int min_height;
  // A CSS colour.
  std::string background;
  std::string_view icon_png;
  KnownFolders folders;
  bool start_minimized = false;
  // Lets a WebDriver take control of the view.
  bool automation = false;
};

// What the window asks of the launcher.
struct PageHandlers {
  using ChooserFolder = std::function<Path(const std::string& kind)>;
  using ChosenInChooser = std::function<void(const std::string& kind, const Path& chosen)>;

  // Gets the page's calls in order, off the UI thread.
  std::function<void(Json call)> take_call;
  // Both get an address's path, still percent-encoded, off the UI thread, and throw when there is nothing to serve.
  std::function<WebResource(const std::string& path)> page_file;
  std::function<WebResource(const std::string& path)> local_file;
  // The window has another size, or was maximized or restored. Called on the UI thread.
  std::function<void()> resized;
  // Where the file chooser that a page opens for a kind of file starts, and what the player chose in it. Called on
  // the UI thread.
  ChooserFolder chooser_folder;
  ChosenInChooser chosen_in_chooser;
};

// Lives until the process ends. The thread that opens it becomes the UI thread.
class Toolkit {
 public:
  virtual ~Toolkit() = default;

  virtual Desktop desktop() = 0;
  // Takes one line of JSON, from any thread. The page gets the messages in the order sent.
  virtual void send_to_page(std::string message) = 0;
  // Shows the window and runs the event loop until the window closes or quits.
  virtual void run(PageHandlers handlers) = 0;
};

// Fails when there is no display.
std::unique_ptr<Toolkit> open_toolkit(const WindowSetup& setup);

// For what the player must hear of when no window will open: a start from the desktop has nobody reading its standard
// error. A desktop notification; where the desktop has no notification service, a message window, and this waits
// until the player has closed it. Fails when neither can be shown.
void tell_player_without_window(std::string_view identifier, std::string_view product_name, const Notification& notice);

}  // namespace orvel
