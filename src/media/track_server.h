// Streams the player's own music to the pages. The web view's audio elements refuse the asset scheme, and a blob would
// hold a whole file in memory, so tracks come over HTTP from this computer, in the ranges that the element asks for.
#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "bridge/app_handle.h"
#include "platform/socket.h"

namespace orvel {

// It listens only once a track has been asked for.
class TrackServer {
 public:
  explicit TrackServer(AppHandle& app) : app_(app) {}

  // For a picked or restored file. The address holds until the launcher quits. Its path is random, which is what keeps
  // other users' programs and web sites from the file.
  std::string address_of(const Path& track);

 private:
  void accept_connections(std::stop_token stop);
  void answer(Socket& peer, const std::function<void()>& heard, std::stop_token stop);
  std::optional<Path> track_at(const std::string& address_path);

  AppHandle& app_;
  std::mutex mutex_;
  std::optional<Listener> listener_;
  // By the path of their address.
  std::map<std::string, Path> tracks_;
};

}  // namespace orvel
