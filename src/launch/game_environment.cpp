/*
 * Collects the variables that a game's process starts with, depending on its loader. A process
 * gets its environment when it starts, so the media and switch variables must also be added before
 * that.
 */
#include "launch/game_environment.h"

#include "loaders/loader_records.h"
#include "media/game_media.h"

namespace orvel {
namespace {

void set_variable(Environment& environment, const std::string& name, const std::string& value) {
  // "API" becomes ORVEL_API and ULMAR_API with the same value. Setting a name again replaces both.
  environment["ORVEL_" + name] = value;
  environment["ULMAR_" + name] = value;
}

}  // namespace

Environment game_environment(std::string_view loader, const LaunchCredentials& credentials) {
  Environment environment;
  // Returns before anything is set, so not even the API address reaches a vanilla game.
  if (loader == VANILLA_LOADER) return environment;
  set_variable(environment, "API", credentials.api_base_url);
  set_variable(environment, "ACCOUNT_TYPE", credentials.account_type);
  if (loader == ORVEL_LOADER) set_variable(environment, "TOKEN", credentials.session_token.reveal());
  return environment;
}

void add_media_variables(Environment& environment, const Path& media_dir) {
  set_variable(environment, "RADIO_FILE", media_dir / RADIO_STATE_FILE);
  set_variable(environment, "SPOTIFY_NOW", media_dir / SPOTIFY_NOW_FILE);
}

void add_switch_variables(Environment& environment, const SwitchChannel& channel, const AccountList& accounts) {
  set_variable(environment, "IPC_KEY", channel.key.reveal());
  set_variable(environment, "SWITCH_DIR", channel.dir.path());
  // The whole account list travels as one JSON text, because a variable can hold only a string.
  set_variable(environment, "ACCOUNTS", json_text(accounts));
}

}  // namespace orvel
