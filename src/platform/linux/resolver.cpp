/*
 * Looks up a domain's TCP service records through GLib and copies them into plain records, and
 * tells whether a text is an IP address. The blocking look-up takes a cancellable but no deadline,
 * so a second thread watches the deadline and cancels for it.
 */
#include "platform/resolver.h"

#include <thread>

#include "base/scope_exit.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/gobject.h"

namespace orvel {
namespace {

using TargetList = std::unique_ptr<GList, ReleaseWith<g_resolver_free_targets>>;

// GLib does the look-up on a thread of its own, and stops waiting for that thread when it is cancelled.
TargetList look_up(const std::string& service, const std::string& domain, const Deadline& deadline) {
  const ObjectPtr<GResolver> resolver(g_resolver_get_default());
  const ObjectPtr<GCancellable> cancellable(g_cancellable_new());
  const PollableFlag finished;
  // Waits for the flag or the deadline, and cancels the look-up only when that wait fails.
  const std::jthread watch([&] {
    if (!attempt([&] { wait_for_event(finished.get(), POLLIN, deadline); })) g_cancellable_cancel(cancellable.get());
  });
  // Declared after the thread and so destroyed before it: the flag goes up first, and the join
  // then ends at once. In the other order a quick answer would be held back until the deadline.
  const ScopeExit end_watch([&] { finished.raise(); });
  return TargetList(call_checked(g_resolver_lookup_service, resolver.get(), service.c_str(), "tcp", domain.c_str(),
                                 cancellable.get()));
}

}  // namespace

bool is_ip_address(const std::string& text) {
  return g_hostname_is_ip_address(text.c_str());
}

std::vector<ServiceRecord> resolve_service(const std::string& service, const std::string& domain,
                                           const Deadline& deadline) {
  const auto found = look_up(service, domain, deadline);
  std::vector<ServiceRecord> records;
  for (auto* item = found.get(); item; item = item->next) {
    auto* const target = static_cast<GSrvTarget*>(item->data);
    records.push_back({.host = g_srv_target_get_hostname(target),
                       .port = g_srv_target_get_port(target),
                       .priority = g_srv_target_get_priority(target)});
  }
  return records;
}

}  // namespace orvel
