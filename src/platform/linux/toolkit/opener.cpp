/*
 * Hands addresses and paths to the desktop's default programs, and asks the file manager over the
 * session bus to show one item in its folder.
 */
#include "platform/linux/toolkit/opener.h"

#include "platform/file_system.h"
#include "platform/linux/gobject.h"

namespace orvel {
namespace {

// The file manager may have to start first.
constexpr Duration FILE_MANAGER_PATIENCE = 5s;
constexpr BusMethod SHOW_ITEMS = {"org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                  "org.freedesktop.FileManager1", "ShowItems"};

std::string address_of(const Path& path) {
  // Checked first because GIO makes a URI for any path, whether or not something is there.
  if (!inspect_target(path)) throw Error(std::make_error_code(std::errc::no_such_file_or_directory));
  const ObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
  return take_text(g_file_get_uri(file.get()));
}

}  // namespace

void DesktopOpener::open_url(const std::string& url) {
  call_checked(g_app_info_launch_default_for_uri, url.c_str(), nullptr);
}

void DesktopOpener::open_path(const Path& path) {
  open_url(address_of(path));
}

void DesktopOpener::reveal(const Path& path) {
  const auto address = address_of(path);
  // The `^as` format reads strings up to a null pointer, so the list must end with one.
  const char* const items[] = {address.c_str(), nullptr};
  const bool shown =
      attempt([&] { call_session_bus(SHOW_ITEMS, g_variant_new("(^ass)", items, ""), "()", FILE_MANAGER_PATIENCE); });
  // Without an answer from the file manager, /a/b.jar leads to /a being opened instead.
  if (!shown) open_path(path.parent_path());
}

}  // namespace orvel
