#include "platform/linux/toolkit/keyring.h"

#include <libsecret/secret.h>

#include "base/scope_exit.h"
#include "platform/linux/gobject.h"

namespace orvel {
namespace {

constexpr std::string_view LOCKED = "the keyring is locked";

using Attributes = std::unique_ptr<GHashTable, ReleaseWith<g_hash_table_unref>>;
using ValuePtr = std::unique_ptr<SecretValue, ReleaseWith<secret_value_unref>>;

// Borrows both texts.
Attributes attributes_of(const std::string& identifier, const std::string& name) {
  Attributes attributes(g_hash_table_new(g_str_hash, g_str_equal));
  g_hash_table_insert(attributes.get(), const_cast<char*>("application"), const_cast<char*>(identifier.c_str()));
  g_hash_table_insert(attributes.get(), const_cast<char*>("name"), const_cast<char*>(name.c_str()));
  return attributes;
}

// The desktop's own words for a missing service are D-Bus's, which tell a player nothing; they go to the log.
ObjectPtr<SecretService> connect_to_service() {
  try {
    return ObjectPtr<SecretService>(call_checked(secret_service_get_sync, SECRET_SERVICE_OPEN_SESSION, nullptr));
  } catch (const Error& cause) {
    log_line(fmt::format("The Secret Service could not be reached: {}", cause.what()));
    throw Error(cause.code(), NO_KEYRING);
  }
}

}  // namespace

void DesktopKeyring::connect_ahead() {
  // The service keeps the connection and its session once made, for every later caller.
  const auto keep = [](GObject*, GAsyncResult* result, gpointer) {
    GError* error = nullptr;
    auto* service = secret_service_get_finish(result, &error);
    if (service) g_object_unref(service);
    if (error) g_error_free(error);
  };
  secret_service_get(SECRET_SERVICE_OPEN_SESSION, nullptr, keep, nullptr);
}

// A search, because libsecret's plain look-up answers the same for a locked entry as for a missing one, and a caller
// would then replace a key that is still needed.
std::optional<Secret> DesktopKeyring::load(const std::string& name) {
  const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
  auto* items = call_checked(secret_service_search_sync, connect_to_service().get(), nullptr,
                             attributes_of(identifier_, name).get(), flags, nullptr);
  if (!items) return std::nullopt;
  const ScopeExit release([items] { g_list_free_full(items, g_object_unref); });
  const ValuePtr value(secret_item_get_secret(SECRET_ITEM(items->data)));
  if (!value) throw Error(LOCKED);
  gsize size = 0;
  const auto* bytes = secret_value_get(value.get(), &size);
  return Secret(std::string_view(bytes, size));
}

void DesktopKeyring::store(const std::string& name, const Secret& secret) {
  const ValuePtr value(secret_value_new(secret.reveal().data(), static_cast<gssize>(secret.size()), "text/plain"));
  const auto label = fmt::format("{} ({})", label_, name);
  const bool stored = call_checked(secret_service_store_sync, connect_to_service().get(), nullptr,
                                   attributes_of(identifier_, name).get(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                   value.get(), nullptr);
  if (!stored) throw Error(LOCKED);
}

}  // namespace orvel
