// JSON that carries tokens or keys.
#pragma once

#include "base/json_record.h"
#include "base/scope_exit.h"

namespace orvel {

// Wipes every text in the document.
void wipe(Json& document);

// `parse_record`, wiping the document that the record was read from.
template <typename T>
T parse_secret_record(std::string_view text) {
  RepeatedKeys repeated;
  auto document = parse_json(text, &repeated);
  const ScopeExit wiping([&] { wipe(document); });
  return JsonReader(document, &repeated).read<T>();
}

}  // namespace orvel
