#include "shell/single_instance.h"

#include <filesystem>
#include <future>

#include "config/identity.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class SingleInstance : public AppTest {
 protected:
  explicit SingleInstance(TestClock::Mode mode = TestClock::Mode::frozen) : AppTest(mode) {}

  std::optional<PrimaryInstance> start(std::string_view link = "") { return start_with(app.folders, link); }
  std::optional<PrimaryInstance> start_with(const KnownFolders& folders, std::string_view link = "") {
    return hand_over_to_primary(folders, clock, link);
  }
  Socket call() { return Socket::connect_local(instance_socket_path(app.folders)); }
  void serve() { start_deep_link_server(app, pending, primary.value().later_starts()); }

  PendingLink pending;
  std::optional<PrimaryInstance> primary = start();
};

TEST_F(SingleInstance, LaterStartsLeaveTheLatestLinkAndRaiseTheWindow) {
  serve();
  for (const auto* text : {"orvel://play/1.8.9", "orvel://profile/pvp", "", "no link"})
    EXPECT_FALSE(start(text));

  output.wait_for("desktop", "present", 4);
  EXPECT_EQ(events("orvel-deep-link").size(), 2);
  EXPECT_EQ(json_text(pending.take()), R"({"action":"profile","id":"pvp"})");
  EXPECT_FALSE(pending.take());
}

TEST_F(SingleInstance, ABadMessageGetsNoAnswerAndBlocksNobody) {
  serve();
  EXPECT_FAILS(start(std::string(511, 'x')), HasSubstr("cannot be reached: the connection was closed"));
  EXPECT_FAILS(start("\xff"), HasSubstr("cannot be reached: the connection was closed"));
  call().write("orvel://play/no-line-end", Deadline());

  auto silent = call();
  const SystemClock real_clock;
  while (!attempt([&] { return silent.read_some(1, Deadline(real_clock, 10ms)); }))
    clock.advance(2s);

  EXPECT_THAT(output.where("desktop", "present"), testing::IsEmpty());
  EXPECT_FALSE(start(std::string(510, 'x')));
  EXPECT_FALSE(pending.take());
}

// Only a program of the same user can connect; one that connects and says nothing must not turn later starts away.
TEST_F(SingleInstance, IdleCallersDoNotKeepOutALaterStart) {
  serve();
  std::vector<Socket> idle;
  for (int opened = 0; opened < 10; ++opened)
    idle.push_back(call());

  auto handed_over = std::async(std::launch::async, [&] { return start("orvel://profile/pvp"); });
  // The clock stands still, so a start that waited behind the idle callers would not be answered at all.
  const auto answered = handed_over.wait_for(10s) == std::future_status::ready;
  while (handed_over.wait_for(1ms) != std::future_status::ready)
    clock.advance(2s);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(handed_over.get());
  EXPECT_EQ(json_text(pending.take()), R"({"action":"profile","id":"pvp"})");
}

TEST_F(SingleInstance, AWrongAnswerIsAFailure) {
  const std::jthread impostor([&] {
    auto caller = primary->later_starts().accept(Deadline());
    caller.read_until("\n", 10, Deadline());
    caller.write("?", Deadline());
  });
  EXPECT_FAILS(start(), HasSubstr("cannot be reached: Unexpected Orvel instance response."));
}

TEST_F(SingleInstance, AStartThatWaitsForAnEndingPrimaryTakesItsPlace) {
  remove_entry(instance_socket_path(app.folders));
  const std::jthread ending([&] {
    clock.wait_for_sleeps(1);
    primary.reset();
    clock.advance(1s);
  });
  EXPECT_TRUE(start());
}

// A start in another session, or with no runtime folder of its own, finds the primary from the data folder.
TEST_F(SingleInstance, AStartWithAnotherRuntimeFolderHandsOverToo) {
  serve();
  for (const auto& runtime : {home / "other-run", home / "cache", home / "missing/run"}) {
    auto folders = app.folders;
    folders.runtime = runtime;
    EXPECT_FALSE(start_with(folders, "orvel://play/1.8.9")) << runtime;
  }
  output.wait_for("desktop", "present", 3);
}

// Another data folder under the same roaming folder would be a second launcher writing the same accounts, play time
// and games.
TEST_F(SingleInstance, AStartWithAnotherDataFolderHandsOverWhileItSharesTheRoamingFolder) {
  serve();
  auto other_data = app.folders;
  other_data.app_data = home / "other-data";
  EXPECT_FALSE(start_with(other_data, "orvel://play/1.8.9"));
  output.wait_for("desktop", "present", 1);
  EXPECT_TRUE(pending.take());

  auto other_roaming = other_data;
  other_roaming.roaming = home / "other-roaming";
  EXPECT_TRUE(start_with(other_roaming));
}

class UnreachablePrimary : public SingleInstance {
 protected:
  UnreachablePrimary() : SingleInstance(TestClock::Mode::skipping) {}
};

TEST_F(UnreachablePrimary, AStartThatCannotReachThePrimarySaysWhyAndEnds) {
  remove_entry(instance_socket_path(app.folders));
  EXPECT_FAILS(start("orvel://profile/pvp"),
               AllOf(HasSubstr(fmt::format("Orvel already runs with the data folder {}", app.folders.app_data)),
                     HasSubstr("No such file or directory"),
                     HasSubstr("the link orvel://profile/pvp was not opened, so open it again once Orvel answers")));
  EXPECT_TRUE(path_exists(app.folders.app_data / "instance.lock"));

  auto other_data = app.folders;
  other_data.app_data = home / "other-data";
  EXPECT_FAILS(start_with(other_data),
               HasSubstr(fmt::format("Orvel already runs with the roaming folder {} (process", app.folders.roaming)));
}

// Where the desktop's data folder is the roaming folder, both claims are one file.
TEST_F(UnreachablePrimary, ADataFolderInTheRoamingFolderIsClaimedOnce) {
  auto shared = app.folders;
  shared.roaming = home / "shared";
  shared.app_data = shared.roaming / config::IDENTIFIER;
  EXPECT_TRUE(start_with(shared));
}

// With no launcher running, a folder or a link under the claim's name holds nobody's claim: it goes aside, and what a
// link led to is left alone.
TEST_F(UnreachablePrimary, AClaimThatIsNoPlainFileIsSetAsideAndTheStartGoesOn) {
  primary.reset();
  const auto claim = app.folders.app_data / "instance.lock";
  const auto elsewhere = home / "elsewhere.txt";
  put_file(elsewhere, "keep");
  const std::function<void()> replacements[] = {
      [&] { put_file(claim / "inside", "x"); },
      [&] { std::filesystem::create_symlink(elsewhere, claim); },
  };
  for (const auto& replace : replacements) {
    remove_tree(claim);
    replace();
    EXPECT_TRUE(start());
    EXPECT_TRUE(inspect_entry(claim).value().is_file());
  }
  EXPECT_THAT(damaged_copies(claim), testing::SizeIs(2));
  EXPECT_EQ(read_file(elsewhere), "keep");
}

// A small file system of the test's own, as root can mount one.
class SmallDisk {
 public:
  SmallDisk(const Path& folder, std::string_view options) : folder_(folder) {
    create_folders(folder);
    const ProcessCommand mount{.program = "mount",
                               .arguments = {"-t", "tmpfs", "-o", std::string(options), "tmpfs", folder.string()}};
    mounted_ = run_process(mount).exit_code == 0;
  }
  ~SmallDisk() {
    if (mounted_) run_process({.program = "umount", .arguments = {"-l", folder_.string()}});
  }
  bool mounted() const { return mounted_; }

 private:
  Path folder_;
  bool mounted_ = false;
};

// The start names the folder and says what to do, rather than that another launcher cannot be reached.
TEST_F(UnreachablePrimary, AReadOnlyOrFullDataFolderIsNamedAsSuch) {
  primary.reset();
  const std::pair<std::string_view, std::string_view> disks[] = {
      {"ro,size=1m", "it is read-only. Make it writable"},
      {"size=1m,nr_inodes=1", "is full. Free some space"},
  };
  for (const auto& [options, said] : disks) {
    const SmallDisk disk(home / "disk", options);
    if (!disk.mounted()) GTEST_SKIP() << "This user cannot mount a file system.";
    auto folders = app.folders;
    folders.app_data = home / "disk" / config::IDENTIFIER;
    EXPECT_FAILS(start_with(folders), AllOf(HasSubstr(folders.app_data.string()), HasSubstr(said)));
  }
}

}  // namespace
}  // namespace orvel
