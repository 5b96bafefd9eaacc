// Decodes a call's named arguments into the parameters of a command's body.
#pragma once

#include <string_view>

#include "bridge/page_link.h"

namespace orvel {

class CommandArguments {
 public:
  CommandArguments(std::string_view command, const Json& values, const PageLink& pages)
      : command_(command), values_(values), pages_(pages) {}

  template <typename T>
  T decode(std::string_view key) const {
    try {
      if constexpr (std::same_as<T, Channel>) {
        return Channel(pages_, read_record<std::string>(required(key)));
      } else if constexpr (json_traits::Optional<T>) {
        return read_record<T>(member(values_, key));
      } else {
        return read_record<T>(required(key));
      }
    } catch (const Error& cause) {
      throw Error("invalid args `{}` for command `{}`: {}", key, command_, cause.what());
    }
  }

 private:
  const Json& required(std::string_view key) const {
    if (!values_.contains(key)) throw Error("command {} missing required key {}", command_, key);
    return member(values_, key);
  }

  std::string_view command_;
  const Json& values_;
  const PageLink& pages_;
};

}  // namespace orvel
