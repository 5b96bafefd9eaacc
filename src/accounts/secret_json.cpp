#include "accounts/secret_json.h"

namespace orvel {

void wipe(Json& document) {
  if (document.is_string()) wipe(document.get_ref<std::string&>());
  if (!document.is_structured()) return;
  for (auto& item : document)
    wipe(item);
}

}  // namespace orvel
