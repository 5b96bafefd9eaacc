#include "content/screenshot_links.h"

#include <mutex>

#include "base/json_record.h"
#include "io/files.h"
#include "settings/folders.h"
#include "settings/kept_files.h"

namespace orvel {
namespace {

using Links = std::map<std::string, std::string>;

constexpr uint64_t MAX_LINKS_BYTES = 4 << 20;
// Shares run as tasks beside the renames and deletes.
std::mutex links_mutex;

Path links_file(const AppHandle& app) {
  return app_data_dir(app) / "shared-screenshots.json";
}

// A damaged file is set aside whole: dropping only the values that are not links would lose them at the next write.
Links read_links(const AppHandle& app) {
  const auto links = read_kept_file(app, links_file(app), MAX_LINKS_BYTES,
                                    [](const std::string& text) { return parse_record<Links>(text); });
  return links.value_or(Links{});
}

Links readable_links(const AppHandle& app) {
  return attempt([&] { return read_links(app); }).value_or(Links{});
}

void write_links(const AppHandle& app, const Links& links) {
  create_folders(app_data_dir(app));
  replace_file(links_file(app), json_text(links));
}

// A file that cannot be read at all is left as it is rather than replaced: the pages still have their own copy of each
// link.
void change_links(const AppHandle& app, const std::function<void(Links&)>& change) {
  const std::lock_guard lock(links_mutex);
  auto links = with_context("The kept links of shared screenshots cannot be read", [&] { return read_links(app); });
  const auto before = links;
  change(links);
  if (links != before) write_links(app, links);
}

}  // namespace

Links shared_screenshot_links(const AppHandle& app) {
  const std::lock_guard lock(links_mutex);
  return readable_links(app);
}

void keep_shared_link(const AppHandle& app, std::string_view id, std::optional<std::string> page) {
  change_links(app, [&](Links& links) {
    if (page) {
      links.insert_or_assign(std::string(id), std::move(*page));
    } else {
      links.erase(std::string(id));
    }
  });
}

void move_shared_link(const AppHandle& app, std::string_view from, std::string_view to) {
  change_links(app, [&](Links& links) {
    auto entry = links.extract(std::string(from));
    if (entry.empty()) return;
    entry.key() = std::string(to);
    links.insert_or_assign(entry.key(), std::move(entry.mapped()));
  });
}

}  // namespace orvel
