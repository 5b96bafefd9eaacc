/*
 * Sends what a web context downloads into one folder, under a name that nothing there has yet. The
 * name is chosen when WebKit asks for a destination; a failure at that point is logged and cancels
 * the download, and one reported later is only logged.
 */
#include "platform/linux/toolkit/downloads.h"

#include "platform/file_system.h"
#include "platform/linux/gobject.h"

namespace orvel {
namespace {

constexpr std::string_view FAILURE = "Could not save a download";

Path free_destination(const Path& folder, const Path& suggested) {
  const auto name = suggested.has_filename() ? suggested.filename() : Path("download");
  auto destination = folder / name;
  // With report.pdf and report (1).pdf in the folder, the loop ends at report (2).pdf.
  for (int number = 1; inspect_entry(destination); ++number) {
    destination = folder / fmt::format("{} ({}){}", name.stem(), number, name.extension());
  }
  return destination;
}

}  // namespace

void save_downloads_to(WebKitWebContext* context, const Path& folder) {
  on_signal(context, "download-started", [folder](WebKitDownload* download) {
    on_signal(download, "decide-destination", [folder, download](const char* suggested) -> gboolean {
      const bool placed = log_failure(FAILURE, [&] {
        create_folders(folder);
        webkit_download_set_destination(download, free_destination(folder, suggested).c_str());
      });
      if (!placed) webkit_download_cancel(download);
      return TRUE;
    });
    on_signal(download, "failed", [](GError* error) { log_line(fmt::format("{}: {}", FAILURE, error->message)); });
  });
}

}  // namespace orvel
