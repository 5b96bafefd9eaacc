// The way to the pages: replies, events and channel messages, each one JSON text, delivered in the order sent.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/json_record.h"

namespace orvel {

// May be used from any thread.
class PageLink {
 public:
  using Sender = std::function<void(std::string message)>;

  explicit PageLink(Sender send) : send_(std::move(send)) {}

  void emit(std::string_view event, const auto& payload) const {
    send("event", json_text(event), "payload", json_text(payload));
  }
  void send_on_channel(std::string_view handle, const auto& payload) const {
    send("channel", json_text(handle), "payload", json_text(payload));
  }
  void reply(const Json& id, std::string_view value_json) const { send("id", json_text(id), "ok", value_json); }
  void reject(const Json& id, std::string_view sentence) const {
    send("id", json_text(id), "error", json_text(sentence));
  }

 private:
  void send(std::string_view kind, std::string_view address_json, std::string_view key,
            std::string_view value_json) const {
    send_(fmt::format(R"({{"{}":{},"{}":{}}})", kind, address_json, key, value_json));
  }

  Sender send_;
};

// A command parameter through which the body can send the calling page messages, at any later time.
class Channel {
 public:
  static constexpr std::string_view HANDLE_PREFIX = "__CHANNEL__:";

  Channel(const PageLink& pages, std::string handle) : pages_(&pages), handle_(std::move(handle)) {
    if (!handle_.starts_with(HANDLE_PREFIX)) {
      throw Error("invalid channel value `{}`, expected a string in the `{}ID` format", handle_, HANDLE_PREFIX);
    }
  }

  void send(const auto& payload) const { pages_->send_on_channel(handle_, payload); }

 private:
  const PageLink* pages_;
  std::string handle_;
};

}  // namespace orvel
