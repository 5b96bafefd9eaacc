// The folders in which staged files and folders were made, kept in a file, so that a start after a sudden end finds
// what that end left there: in the launcher's own folders and in the player's folders it wrote to alike.
#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "io/staging.h"

namespace orvel {

class StagingJournal final : public StagingWatch {
 public:
  // `file` is the record. Its own folder is always on it.
  explicit StagingJournal(Path file);

  // Puts the folder on record before anything is staged there. A record that cannot be written costs only the sweep.
  void staging_in(const Path& folder) override;
  // Removes what no running launcher owns in the folder of a write that was given up.
  void abandoned_in(const Path& folder) override;

  // Removes what no running launcher owns in every folder on record, with the unowned files that older builds left
  // there once last written before `legacy_before_unix_ms`. A folder then leaves the record when nothing staged is
  // left in it and nothing was staged there since the sweep began.
  void sweep(int64_t legacy_before_unix_ms);

  const Path& file() const { return file_; }

 private:
  void write_record();

  const Path file_;
  std::mutex mutex_;
  std::set<std::string> folders_;
  std::set<std::string> noted_during_sweep_;
};

}  // namespace orvel
