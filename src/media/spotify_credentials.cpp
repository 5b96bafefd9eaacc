/*
 * Loads, saves and removes the linked account's record, which is JSON encrypted with DPAPI.
 * Loading and saving take no lock themselves, so a caller that changes the record must hold
 * SpotifyLock around both.
 */
#include "media/spotify_credentials.h"

#include "accounts/data_protection.h"
#include "accounts/secret_json.h"
#include "io/files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

Path spotify_token_path(const AppHandle& app) {
  return app_data_dir(app) / "spotify.dpapi";
}

}  // namespace

SpotifyLock::Held SpotifyLock::take() {
  auto held = try_take();
  if (!held) throw Error("Spotify is busy. Try again shortly.");
  return held;
}

std::optional<Credentials> load_spotify_credentials(const AppHandle& app) {
  const auto blob = read_file_if_exists(spotify_token_path(app));
  // Only a missing file means no account; a failure to decrypt or parse goes to the caller.
  if (!blob) return std::nullopt;
  return parse_secret_record<Credentials>(dpapi_unprotect(app, *blob).reveal());
}

void save_spotify_credentials(const AppHandle& app, const Credentials& credentials) {
  const auto path = spotify_token_path(app);
  create_folders(path.parent_path());
  const Secret plaintext(json_text(credentials));
  // The encryption finishes before the replacement starts, so if it fails the old file stays.
  replace_file(path, dpapi_protect(app, plaintext.reveal()), Access::owner_only);
}

Json spotify_status_json(const std::optional<Credentials>& credentials) {
  if (!credentials) return {{"connected", false}};
  return {{"connected", true}, {"name", as_json(credentials->name)}, {"premium", as_json(credentials->premium)}};
}

Json spotify_disconnect(const AppHandle& app, SpotifyLock& lock) {
  // Held through the removal, so a refresh under way cannot save the file again afterwards.
  const auto held = lock.take();
  remove_entry(spotify_token_path(app));
  return spotify_status_json(std::nullopt);
}

}  // namespace orvel
