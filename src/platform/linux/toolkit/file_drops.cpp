/*
 * Takes drags of files away from WebKit and replays them to the page as script calls. A drop first
 * records its point and asks for the names; when these arrive, each usable file gets a random
 * address and the page is told the point and the list. A later request for an address is answered
 * through the map of offered files, which the mutex guards because that request may come from
 * another thread.
 */
#include "platform/linux/toolkit/file_drops.h"

#include "base/json_record.h"
#include "platform/file_system.h"
#include "platform/linux/gobject.h"
#include "platform/linux/toolkit/page_script.h"

namespace orvel {
namespace {

// The page holds a dropped file in memory.
constexpr uint64_t LARGEST_FILE = uint64_t{1} << 30;

GdkAtom uri_list() {
  return gdk_atom_intern_static_string("text/uri-list");
}

// Drags that began in the page itself stay with WebKit.
bool carries_files(GdkDragContext* drag) {
  return !gtk_drag_get_source_widget(drag) && g_list_find(gdk_drag_context_list_targets(drag), uri_list());
}

std::vector<Path> local_paths(GtkSelectionData* data) {
  const std::unique_ptr<char*, ReleaseWith<g_strfreev>> uris(gtk_selection_data_get_uris(data));
  std::vector<Path> paths;
  // The list is null when the data holds no URIs. A URI that is no local file name, such as a web
  // address, gives an empty text and is left out.
  for (auto* uri = uris.get(); uri && *uri; ++uri) {
    const auto path = take_text(g_filename_from_uri(*uri, nullptr, nullptr));
    if (!path.empty()) paths.emplace_back(path);
  }
  return paths;
}

}  // namespace

FileDrops::FileDrops(WebKitWebView* view) : view_(view) {
  on_signal(view, "drag-motion", [view](GdkDragContext* drag, int x, int y, guint time) -> gboolean {
    if (!carries_files(drag)) return FALSE;
    gdk_drag_status(drag, GDK_ACTION_COPY, time);
    call_page_script(view, "dragOver", json_text(page_point(view, x, y)));
    return TRUE;
  });
  on_signal(view, "drag-leave", [view](GdkDragContext*, guint) { call_page_script(view, "dragLeave", ""); });
  on_signal(view, "drag-drop", [this](GdkDragContext* drag, int x, int y, guint time) -> gboolean {
    if (!carries_files(drag)) return FALSE;
    // Set before the data is asked for, since the point also marks the data that arrives next as
    // the answer to a drop.
    drop_point_ = page_point(view_, x, y);
    gtk_drag_get_data(GTK_WIDGET(view_), drag, uri_list(), time);
    return TRUE;
  });
  on_signal(view, "drag-data-received",
            [this](GdkDragContext* drag, int, int, GtkSelectionData* data, guint, guint time) {
              // Without a drop of files behind it, the data is left to WebKit's own handling.
              if (!drop_point_) return;
              // Keeps WebKit's default handler from processing the same data a second time.
              g_signal_stop_emission_by_name(view_, "drag-data-received");
              deliver(data);
              gtk_drag_finish(drag, TRUE, FALSE, time);
            });
}

void FileDrops::deliver(GtkSelectionData* data) {
  auto files = Json::array();
  for (const auto& path : local_paths(data)) {
    // A file that cannot be offered is logged and skipped, so the rest of the drop still reaches
    // the page. The list may end up empty.
    log_failure(fmt::format("Could not take the dropped {}", path), [&] { files.push_back(offer(path)); });
  }
  // The exchange empties the drop point, which ends this drop for the data handler.
  call_page_script(view_, "drop", json_text(Json{{"point", *std::exchange(drop_point_, {})}, {"files", files}}));
}

Json FileDrops::offer(const Path& file) {
  const auto info = inspect_target(file);
  if (!info || !info->is_file()) throw Error("it is not a file");
  if (info->size > LARGEST_FILE) throw Error(std::make_error_code(std::errc::file_too_large));
  const auto address = "/dropped/" + take_text(g_uuid_string_random());
  const std::lock_guard lock(mutex_);
  offered_.emplace(address, file);
  return {{"address", address},
          {"name", take_text(g_filename_display_basename(file.c_str()))},
          {"lastModified", info->modified_ms()}};
}

std::optional<WebResource> FileDrops::take(const std::string& address) {
  // Extracting under the lock makes the address work once: of two simultaneous requests, one gets
  // the file and the other nothing. The type is guessed after the lock is released, from the
  // file's name alone.
  std::unique_lock lock(mutex_);
  const auto offer = offered_.extract(address);
  lock.unlock();
  if (!offer) return std::nullopt;

  const auto& file = offer.mapped();
  return WebResource{.mime_type = take_text(g_content_type_guess(file.c_str(), nullptr, 0, nullptr)), .file = file};
}

}  // namespace orvel
