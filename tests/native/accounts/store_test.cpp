/*
 * Exercises the accounts file through listing, choosing, adding, removing, refreshing and
 * launching. Most tests write a store by hand, call one operation and then compare its result with
 * the file as it stands afterwards. A session is a copy taken at load time, so saving or renewing
 * it has to notice that the file has changed or the account has gone. Adding an account or saving
 * a session encrypts the secret, while the stores written here start out unencrypted.
 */
#include "account_fixture.h"
#include "accounts/renewal.h"
#include "accounts/secrets.h"
#include "accounts/session.h"
#include "accounts/store_changes.h"
#include "settings/settings.h"

namespace orvel {
namespace {

using Store = AccountTest;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// Written with capitals and hyphens so that the launch test can see both removed.
constexpr auto UUID = "0123ABCD-0000-4000-8000-00000000000F";

// Keeps the order of the list, which the tests compare as well.
std::vector<std::string> ids(const AccountList& list) {
  std::vector<std::string> found;
  for (const auto& item : list)
    found.push_back(item.id);
  return found;
}

TEST_F(Store, AMissingFileIsEmptyAndRemovalDoesNotCreateIt) {
  EXPECT_TRUE(accounts_list(app).empty());
  // With no accounts at all, a missing session is an empty result and not a failure.
  EXPECT_FALSE(load_account_session(app, "a"));
  EXPECT_TRUE(remove_account_entry(app, "a").empty());
  EXPECT_FALSE(path_exists(accounts_path(app)));
}

TEST_F(Store, ChoosesThePagesAccountThenTheActiveThenTheFirst) {
  // Each row is the page's choice, the active id and the account expected. A choice that is gone
  // or null passes the turn on, so with "gone" as the active id too, the first account "a" is
  // taken.
  const std::vector<std::tuple<Json, Json, std::string>> cases = {
      {"c", "b", "c"}, {"gone", "b", "b"}, {nullptr, "gone", "a"}};
  for (const auto& [chosen, active, expected] : cases) {
    store({entry("a", "A", "offline"), entry("b", "B", "offline"), entry("c", "C", "offline")}, active);
    settings_set(app, {{"tauriAccountId", chosen}});
    EXPECT_EQ(selected_account_id(app), expected);
    EXPECT_EQ(load_selected_session(app)->account_id(), expected);
  }
  // Ids are compared with their case. An id asked for by name must exist, and no other account is
  // taken in its place.
  EXPECT_FAILS(load_account_session(app, "A"), EndsWith(": The selected account is no longer available."));
}

TEST_F(Store, ARefusedSessionWhoseAccountWasRemovedMeanwhileIsNotRenewed) {
  store({entry("a", "A", "offline", {{"orvelToken", "old"}})});
  auto session = *load_account_session(app, "a");
  remove_account_entry(app, "a");
  // The removal is noticed from the file, since the session in hand still looks complete. It must
  // come out of the failed call unchanged.
  EXPECT_FAILS(renew_refused_session(app, HttpClient(), session),
               StartsWith("The account was removed before it could be renewed."));
  EXPECT_EQ(session.account_id(), "a");
}

TEST_F(Store, AddingReplacesAGuestOfTheSameNameAndKeepsUnknownKeys) {
  // A key the launcher does not know has to survive a rewrite of the file, both inside an entry
  // and beside the list.
  auto premium = entry("m", "Steve", "microsoft");
  premium["colour"] = "red";
  put_file(accounts_path(app),
           json_text(Json{{"note", 1}, {"activeId", "m"}, {"accounts", {entry("old", "Steve", "offline"), premium}}}));
  ensure_account_key(app);

  // "steve" replaces the offline "Steve" because case is ignored, but the Microsoft account of
  // that name stays. The new entry goes to the end, and the active mark is not moved to it.
  EXPECT_THAT(ids(upsert_account_entry(app, {.id = "new", .name = "steve", .type = "offline"}, {})),
              ElementsAre("m", "new"));
  EXPECT_EQ(stored()["accounts"][0], premium);
  EXPECT_EQ(stored()["note"], 1);
  EXPECT_EQ(stored()["activeId"], "m");
}

TEST_F(Store, RemovalMovesTheActiveMarkOnlyWhenItsIdIsGone) {
  // Two entries share the id "a" and differ in type. Removing only the offline one leaves the id
  // in the list, so the mark still points to an account.
  store({entry("b", "B", "offline"), entry("a", "A", "offline"), entry("a", "A", "microsoft")}, "a");
  EXPECT_THAT(ids(remove_account_entry(app, "a", "offline")), ElementsAre("b", "a"));
  EXPECT_EQ(stored()["activeId"], "a");
  // Without a type every "a" goes. The mark then falls to the first account left, "b".
  EXPECT_TRUE(remove_account_entry(app, "a").at(0).active);
  remove_account_entry(app, "b");
  // Removing the last account leaves a file with an empty list and no active id. The file itself
  // is not deleted.
  EXPECT_EQ(read_file(accounts_path(app)), "{\n  \"accounts\": [],\n  \"activeId\": null\n}");
}

TEST_F(Store, ADamagedFileIsAnErrorAndStaysAsItIs) {
  ensure_account_key(app);
  // The first text is cut short; the second is valid JSON but no object.
  for (const auto* text : {"{\"accounts\":[", "[1]"}) {
    put_file(accounts_path(app), text);
    EXPECT_FAILS(accounts_list(app), StartsWith("Could not parse accounts at "));
    EXPECT_FAILS(remove_account_entry(app, "a"), StartsWith("The local accounts file "));
    EXPECT_FAILS(upsert_account_entry(app, {.id = "a"}, {}), testing::Not(""));
    // Writing a fresh list here would destroy whatever could still be rescued from the damaged
    // file.
    EXPECT_EQ(read_file(accounts_path(app)), text);
  }
}

TEST_F(Store, ALegacySecretIsSavedEncryptedWithItsFormerToken) {
  // A token under its former key is read as the present `orvelToken`.
  store({entry("a", "A", "offline", {{"legacyUlmarToken", "old"}, {"guestKey", "k"}})});
  auto session = read_stored_session(app, "a");
  // The session is saved with the secret just read from it, so only the stored form changes: from
  // "raw:" to "enc:", with the fields in their fixed order and the absent ones filled in as empty
  // or 0.
  save_refreshed_session(app, session, session.secret);

  const std::string text = stored()["accounts"][0]["secret"];
  EXPECT_THAT(text, StartsWith("enc:"));
  EXPECT_EQ(decrypt_account_secret(app, text).reveal(),
            R"({"accessToken":"","refreshToken":"","orvelToken":"old","expiresAt":0,"guestKey":"k"})");
}

TEST_F(Store, ASaveNeverOverwritesWhatChangedSinceTheLoad) {
  store({entry("a", "A", "offline")});
  auto first = read_stored_session(app, "a");
  // Both sessions stem from one load. The first save changes the file, so the second no longer
  // matches what it was loaded from.
  auto second = first;
  save_refreshed_session(app, first, {.orvel_token = Secret("first")});

  EXPECT_FAILS(save_refreshed_session(app, second, {.orvel_token = Secret("second")}),
               "The account changed while its session was being refreshed; retry.");
  // A refused save must not leave the unsaved token in the session, or it would differ from the
  // file.
  EXPECT_TRUE(second.session_token().empty());
  EXPECT_EQ(read_stored_session(app, "a").session_token().reveal(), "first");
  remove_account_entry(app, "a");
  EXPECT_FAILS(save_refreshed_session(app, first, {}),
               "The account was removed while its session was being refreshed.");
}

TEST_F(Store, LaunchCredentialsNeedAUuidAKnownTypeAndAToken) {
  EXPECT_FAILS(launch_credentials(app, {}), "Sign in to an account before launching Minecraft.");
  store({entry(UUID, "Alex", "offline", {{"accessToken", "other"}, {"orvelToken", "session"}})});
  const auto guest = launch_credentials(app, {});
  EXPECT_EQ(guest.uuid, "0123abcd00004000800000000000000f");
  // An offline account launches with "0" as its access token, whatever is stored. Its own token
  // travels separately as the session token.
  EXPECT_EQ(guest.access_token.reveal(), "0");
  EXPECT_EQ(guest.session_token.reveal(), "session");

  // The UUID is checked before the type, so "abc" is what gets reported although "Offline" is
  // wrong as well. The next store has a valid UUID and shows that the type is matched with its
  // case.
  store({entry("abc", "Alex", "Offline")});
  EXPECT_FAILS(launch_credentials(app, {}), "The selected account has an invalid Minecraft UUID.");
  store({entry(UUID, "Alex", "Offline")});
  EXPECT_FAILS(launch_credentials(app, {}), "The selected account has an unsupported account type.");
  // The latest possible expiry keeps a refresh from being due, so the missing token is the failure
  // that shows.
  store({entry(UUID, "Alex", "microsoft", {{"expiresAt", UINT64_MAX}})});
  EXPECT_FAILS(launch_credentials(app, {}), "The selected Microsoft account has no Minecraft access token.");
}

TEST_F(Store, AFailedRefreshMattersOnlyInTheTokensLastFiveMinutes) {
  // Once the launcher is quitting, every request fails without leaving the machine.
  app.tasks.stop(0ms);
  const auto expiring_in = [&](Duration life) {
    store({entry("a", "A", "microsoft", {{"expiresAt", clock.unix_ms() + life.count()}})});
  };
  // The limit itself belongs to the strict side: with 300,001 ms left the failed refresh is
  // forgiven, with 300,000 ms it is an error.
  expiring_in(5min + 1ms);
  EXPECT_TRUE(load_account_session(app, {}));
  expiring_in(5min);
  EXPECT_FAILS(load_account_session(app, {}), StartsWith("Could not reach Microsoft sign-in: "));
}

TEST_F(Store, ASessionTakesTheLaunchersOwnApiBaseBeforeThePreviousBuilds) {
  store({entry("a", "A", "offline")});
  put_file(previous_settings_path(app), R"({"apiBase":"https://previous.example"})");
  EXPECT_EQ(load_account_session(app, {})->api_base_url, "https://previous.example");
  // Once the launcher has a value of its own, the previous file is passed over, although it is
  // still there.
  settings_set(app, {{"apiBase", "https://own.example"}});
  EXPECT_EQ(load_account_session(app, {})->api_base_url, "https://own.example");
}

}  // namespace
}  // namespace orvel
