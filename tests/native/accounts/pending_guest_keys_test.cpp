/*
 * Covers the file of pending guest keys when it is damaged and when an account is removed. A
 * damaged file is moved aside at the next write, and a removal has to clean those copies too.
 */
#include "accounts/pending_guest_keys.h"

#include "account_fixture.h"
#include "accounts/secrets.h"
#include "accounts/store_changes.h"

namespace orvel {
namespace {

using PendingGuestKeys = AccountTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST_F(PendingGuestKeys, ADamagedFileIsKeptAsideAndTheNextKeyStillKept) {
  ensure_account_key(app);
  const auto file = shared_data_dir(app) / "pending-guests.json";
  // The first is cut short, the second is valid JSON with a number for a name, and the third is
  // one byte longer than 64 KiB.
  const std::string damaged[] = {R"([{"name": "Old", "key": "enc:)", R"([{"name": 1, "key": "k"}])",
                                 std::string(64 * 1024 + 1, ' ')};
  for (const auto& content : damaged) {
    put_file(file, content);
    keep_pending_guest_key(app, "New", Secret("key"));
    // The key was kept for "New" and is found as "new", so the case of a name does not matter.
    EXPECT_EQ(pending_guest_key(app, "new").value().reveal(), "key");

    const auto aside = damaged_copies(file);
    ASSERT_THAT(aside, SizeIs(1)) << content.substr(0, 40);
    EXPECT_EQ(read_file(aside.front()), content);
    EXPECT_THAT(output.where("desktop", "notify").back()["body"].get<std::string>(), HasSubstr(aside.front().string()));
    // Without this the next round would find two copies.
    remove_entry(aside.front());
  }
  EXPECT_THAT(output.where("desktop", "notify"), SizeIs(std::size(damaged)));
}

TEST_F(PendingGuestKeys, ARemovedGuestLeavesNoKeyInTheFileNorInItsDamagedCopies) {
  ensure_account_key(app);
  const auto file = shared_data_dir(app) / "pending-guests.json";
  // The name begins like that of the key file, but it is no damaged copy and must survive the
  // cleaning.
  const auto neighbour = shared_data_dir(app) / "pending-guests.json.old";
  put_file(neighbour, "mine");
  put_file(file, R"([{"name": "Steve", "key": "enc:)");
  // This call sets the damaged file aside and starts a new one, which the next call can read, so
  // only one copy appears.
  keep_pending_guest_key(app, "Steve", Secret("steve's key"));
  keep_pending_guest_key(app, "Alex", Secret("alex's key"));
  ASSERT_THAT(damaged_copies(file), SizeIs(1));
  store({entry("s", "Steve", "offline"), entry("m", "Alex", "microsoft")});

  // The Microsoft account shares its name with a pending guest, yet removing it touches no guest's
  // key.
  remove_account_entry(app, "m");
  EXPECT_THAT(damaged_copies(file), SizeIs(1));
  EXPECT_TRUE(pending_guest_key(app, "Alex"));

  // The damaged copy goes as a whole, since it may still hold the removed guest's key. Alex's key,
  // in the readable file, stays.
  remove_account_entry(app, "s");
  EXPECT_THAT(damaged_copies(file), SizeIs(0));
  EXPECT_FALSE(pending_guest_key(app, "steve"));
  EXPECT_EQ(pending_guest_key(app, "Alex").value().reveal(), "alex's key");
  EXPECT_EQ(read_file(neighbour), "mine");
}

}  // namespace
}  // namespace orvel
