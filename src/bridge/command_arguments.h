// Decodes a call's named arguments into the parameters of a command's body.
#pragma once

#include <string_view>

#include "bridge/page_link.h"

namespace orvel {

// Each argument is read once: its texts are moved out of the call, which is dropped after its body has run.
class CommandArguments {
 public:
  CommandArguments(std::string_view command, Json& values, const PageLink& pages)
      : command_(command), values_(values), pages_(pages) {}

  template <typename T>
  T decode(std::string_view key) const {
    try {
      if constexpr (std::same_as<T, Channel>) {
        return Channel(pages_, read<std::string>(required(key)));
      } else if constexpr (json_traits::Optional<T>) {
        const auto found = values_.find(key);
        return found == values_.end() ? std::nullopt : read<T>(*found);
      } else {
        return read<T>(required(key));
      }
    } catch (const Error& cause) {
      throw Error("invalid args `{}` for command `{}`: {}", key, command_, cause.what());
    }
  }

 private:
  template <typename T>
  static T read(Json& value) {
    return JsonReader::consuming(value).read<T>();
  }

  Json& required(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) throw Error("command {} missing required key {}", command_, key);
    return *found;
  }

  std::string_view command_;
  Json& values_;
  const PageLink& pages_;
};

}  // namespace orvel
