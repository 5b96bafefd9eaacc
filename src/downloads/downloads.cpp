/*
 * Downloads a batch of files in parallel, skipping those already present. A batch first compares
 * every item with the disk, then fetches the missing ones with retries while it reports progress
 * and keeps to the shared speed limit. The first failure is recorded and stops the sibling
 * downloads, and it is rethrown once the workers have ended. Batches share the turns on files and
 * the speed limit through DownloadState.
 */
#include "downloads/downloads.h"

#include <atomic>

#include "downloads/transfer.h"
#include "io/files.h"
#include "io/staging.h"
#include "settings/settings.h"

namespace orvel {
namespace {

constexpr size_t DOWNLOAD_CONCURRENCY = 12;
constexpr int DOWNLOAD_ATTEMPTS = 4;
constexpr Duration STALE_AFTER = 1h;

double chosen_speed_limit(const AppHandle& app) {
  const auto settings = attempt([&] { return settings_get(app); });
  return settings ? number_at(*settings, "downloadLimitMbps").value_or(0) : 0;
}

void create_destination_folder(const Path& destination) {
  if (!destination.has_parent_path()) throw Error("Could not resolve the destination for {}.", destination);
  const auto folder = destination.parent_path();
  with_context(fmt::format("Could not create download directory {}", folder), [&] { create_folders(folder); });
}

class Batch {
 public:
  Batch(AppHandle& app, DownloadState& downloads, std::string_view label)
      : app_(app), downloads_(downloads), label_(label), stop_(downloads, app.quitting()) {}

  // Answers the number of files that were missing at the start, which is also the total that the
  // progress shows.
  uint64_t run(const std::vector<DownloadItem>& items) {
    const auto missing = missing_items(items);
    total_ = missing.size();
    emit_installer_progress(app_, label_, 0, total_);
    parallel_for(missing.size(), DOWNLOAD_CONCURRENCY, [&](size_t index) { download_or_end_batch(*missing[index]); });
    if (failure_) std::rethrow_exception(failure_);
    return total_;
  }

 private:
  std::vector<const DownloadItem*> missing_items(const std::vector<DownloadItem>& items) const {
    // One slot per item lets the threads write without a lock. Slots left null are files that
    // already match, and erasing them keeps the order of the rest. The pointers refer into items,
    // which must outlive the batch.
    std::vector<const DownloadItem*> missing(items.size());
    parallel_for(items.size(), processor_count(), [&](size_t index) {
      check_not_cancelled(stop_.token());
      if (!existing_file_matches(items[index])) missing[index] = &items[index];
    });
    std::erase(missing, nullptr);
    return missing;
  }

  void download_or_end_batch(const DownloadItem& item) {
    try {
      download_one(item);
      // Also reached when download_one found the file already there, so that the count can still
      // arrive at the total.
      report_finished_file();
    } catch (const Error&) {
      // Recorded before the stop, so that an abandoned sibling cannot pass for the cause.
      const std::lock_guard lock(mutex_);
      // Only the first failure is kept; those that follow are mostly the siblings' reaction to the
      // stop.
      if (!failure_) failure_ = std::current_exception();
      stop_.request();
    }
  }

  void download_one(const DownloadItem& item) {
    check_not_cancelled(stop_.token());
    // Two batches that want the same file would write the same part file, so the second waits
    // here, and a stop can end the wait.
    const auto turn = downloads_.turns.take(part_file_path(item.path), stop_.token());
    // Checked again, because another batch may have finished this file during the wait.
    if (existing_file_matches(item)) return;
    check_download_url(item.url);
    create_destination_folder(item.path);
    for (int attempt = 1;; ++attempt) {
      try {
        return transfer_file(
            item, stop_.token(), [&](size_t bytes) { count_and_pace(bytes); }, app_.clock);
      } catch (const Error& cause) {
        // A stop also surfaces as a failed transfer. Testing for it first keeps it from being
        // retried or reported as a broken download.
        check_not_cancelled(stop_.token());
        // Attempts count from 1, so the fourth failure is final and carries the last cause.
        if (attempt == DOWNLOAD_ATTEMPTS) throw Error("Couldn't download {}: {}", item.path.filename(), cause.what());
      }
    }
  }

  void count_and_pace(size_t bytes) {
    // Atomic, since up to twelve downloads add to it without the lock.
    downloaded_bytes_ += bytes;
    const auto rest = downloads_.speed_limit.rest_after(bytes, app_.clock.now());
    // The sleep answers false when a stop cut it short, and the transfer then ends as cancelled.
    if (rest > 0ms && !app_.clock.sleep(rest, stop_.token())) throw installation_cancelled();
  }

  void report_finished_file() {
    // Counted and sent under one lock, so that the pages see the counts in order.
    const std::lock_guard lock(mutex_);
    emit_installer_progress(app_, label_, ++completed_, total_, downloaded_bytes_);
  }

  AppHandle& app_;
  DownloadState& downloads_;
  std::string_view label_;
  InstallStop stop_;
  uint64_t total_ = 0;
  std::atomic<uint64_t> downloaded_bytes_ = 0;
  std::mutex mutex_;
  uint64_t completed_ = 0;
  std::exception_ptr failure_;
};

}  // namespace

void remove_stale_staged_files(const Clock& clock, const Path& folder) {
  // The cutoff is a time in milliseconds: now minus 3,600,000.
  remove_stale_files(folder, clock.unix_ms() - STALE_AFTER.count());
}

uint64_t download_batch(AppHandle& app, DownloadState& downloads, std::string_view label,
                        const std::vector<DownloadItem>& items) {
  // The limit is shared, so a new batch also applies the current setting to batches that are
  // already running.
  downloads.speed_limit.set_megabits_per_second(chosen_speed_limit(app));
  return Batch(app, downloads, label).run(items);
}

}  // namespace orvel
