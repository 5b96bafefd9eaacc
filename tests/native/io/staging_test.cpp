/*
 * Checks how leftovers of interrupted writes are recognised and removed. A staged name carries the
 * id of the process that made it, so entries of ended processes can go at once, while names
 * without an owner are judged by age. StagingJournal adds a record of the folders where staging
 * took place, so that a later start can sweep folders it would not otherwise know of.
 */
#include "io/staging.h"

#include "base/json_record.h"
#include "io/staging_journal.h"
#include "platform/process.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using namespace std::string_view_literals;
using Names = std::vector<std::string>;

// The id of a process that has ended.
uint32_t ended_process() {
  // Waiting first makes sure that the id no longer belongs to a running process. The tests rely on
  // the system not handing it out again in the meantime.
  const auto process = Process::spawn({"true"});
  process.wait();
  return process.id();
}

std::string staged_by(uint32_t owner, std::string_view prefix = ".") {
  return fmt::format("{}{}-0123456789ab.tmp", prefix, owner);
}

TEST(Staging, NamesSayWhichProcessMadeThem) {
  const TempDir dir;
  const StagingDir made(dir.path(), "natives-staging-");
  EXPECT_EQ(staged_entry_owner(made.path().filename().string()), own_process_id());
  // An owner is read only from a prefix, a number, a dash, exactly twelve hex digits and .tmp. A
  // bare number without a prefix does not count, nor does one too large for 32 bits, such as
  // 99999999999.
  const std::pair<std::string_view, std::optional<uint32_t>> cases[] = {
      {".42-0123456789ab.tmp", 42},
      {".tmp42-0123456789ab.tmp", 42},
      {".restore-42-0123456789ab.tmp", 42},
      {"42-0123456789ab.tmp", std::nullopt},
      {".-0123456789ab.tmp", std::nullopt},
      {".0123456789ab.tmp", std::nullopt},
      {".42-0123456789a.tmp", std::nullopt},
      {".42-0123456789abc.tmp", std::nullopt},
      {".42-0123456789ab", std::nullopt},
      {"backup-2024-0123456789ab.zip", std::nullopt},
      {".99999999999-0123456789ab.tmp", std::nullopt},
  };
  for (const auto& [name, owner] : cases)
    EXPECT_EQ(staged_entry_owner(name), owner) << name;
}

TEST(Staging, OnlyWhatNoRunningProcessOwnsIsRemoved) {
  const TempDir dir;
  const auto ended = ended_process();
  for (const auto& name : {staged_by(ended), staged_by(own_process_id()), staged_by(1), staged_by(ended, "notes-"),
                           fmt::format("notes-{}.tmp", ended), std::string(".0123456789ab.tmp")})
    put_file(dir / name, "x");
  put_file(dir / staged_by(ended, ".tmp") / "part", "x");

  // With a cutoff of 0 nothing is old enough to go by age, so the name without an owner stays.
  // Process 1 and this one are running, so theirs stay too, and the result is true while such
  // entries remain.
  EXPECT_TRUE(remove_stale_files(dir.path(), 0));
  EXPECT_THAT(list_names(dir.path()),
              testing::UnorderedElementsAre(staged_by(1), staged_by(own_process_id()), ".0123456789ab.tmp",
                                            fmt::format("notes-{}.tmp", ended)));

  remove_entry(dir / staged_by(own_process_id()));
  remove_entry(dir / staged_by(1));
  // A cutoff in the future makes the ownerless name old enough. The notes file has no staged form
  // and outlives any cutoff.
  EXPECT_FALSE(remove_stale_files(dir.path(), SystemClock().unix_ms() + 1));
  EXPECT_EQ(list_names(dir.path()), Names{fmt::format("notes-{}.tmp", ended)});
}

class StagingJournalTest : public testing::Test {
 protected:
  StagingJournalTest() {
    create_folders(data);
    create_folders(player);
  }
  // The watched journal is a local of the test body, so it must be detached before anything else
  // stages a file.
  ~StagingJournalTest() override { watch_staging(nullptr); }

  Names record() const { return parse_record<Names>(read_file(record_file)); }

  // Not the folders themselves, which are staged, and so go with whatever is in them.
  const TempDir home;
  // Built from home, which therefore has to be declared first.
  const Path data = home / "data";
  const Path player = home / "player";
  const Path record_file = data / "staging-folders.json";
};

TEST_F(StagingJournalTest, TheNextStartFindsWhatASuddenEndLeftWhereverItStaged) {
  StagingJournal journal(record_file);
  watch_staging(&journal);
  StagedFile pack(player / "pack.mrpack");
  pack.commit();
  // Staging the pack recorded player. The data folder is listed too, since the record itself is
  // kept there.
  EXPECT_THAT(record(), testing::UnorderedElementsAre(data.string(), player.string()));

  // What a launcher that ended in the midst of its writes left.
  const auto ended = ended_process();
  put_file(player / staged_by(ended), "x");
  put_file(data / staged_by(ended, ".tmp") / "part", "x");
  StagingJournal next(record_file);
  watch_staging(&next);
  // Both leftovers belong to an ended process, so they go even with a cutoff of 0. Nothing is left
  // to watch in player, which drops out of the record.
  next.sweep(0);
  EXPECT_EQ(list_names(player), Names{"pack.mrpack"});
  EXPECT_EQ(list_names(data), Names{"staging-folders.json"});
  EXPECT_EQ(record(), Names{data.string()});

  // A write given up clears what others left beside it.
  put_file(player / staged_by(ended), "x");
  { const StagedFile given_up(player / "other.mrpack"); }
  // The file given up was never committed, so it leaves nothing, and the ended process's file
  // beside it is gone as well. Staging there put player back on record.
  EXPECT_EQ(list_names(player), Names{"pack.mrpack"});
  EXPECT_THAT(record(), testing::UnorderedElementsAre(data.string(), player.string()));
}

TEST_F(StagingJournalTest, ADamagedRecordOnlyLosesItsFolders) {
  // The array is cut off, so not even its readable first entry is kept. The sweep must not fail on
  // it, and writes a sound record anew.
  put_file(record_file, "[\"/a\", 3");
  StagingJournal journal(record_file);
  journal.sweep(0);
  EXPECT_EQ(record(), Names{data.string()});
}

}  // namespace
}  // namespace orvel
