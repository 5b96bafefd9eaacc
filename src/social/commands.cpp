/*
 * Binds the command names that the pages use to the presence, realtime and image functions.
 * Updates of presence and realtime are registered in place, while the image commands, which wait
 * for the network, are registered as tasks. The names in braces follow the order of the handler's
 * parameters.
 */
#include "social/commands.h"

#include "social/attachments.h"

namespace orvel {

void register_social_commands(Dispatcher& commands, AppHandle& app, Presence& presence, Realtime& realtime) {
  commands.in_place("presence_page", {"page"}, [&](std::string page) { presence_page(presence, page); });
  // Without an id the model has no Discord application, which turns presence off.
  commands.in_place("presence_configure", {"appId"},
                    [&](std::optional<std::string> app_id) { presence_configure(presence, app_id); });

  commands.in_place("realtime_start", {"id", "events"},
                    [&](uint32_t id, Channel events) { realtime_start(app, realtime, id, std::move(events)); });
  commands.in_place("realtime_send", {"payload"}, [&](Json payload) { realtime_send(realtime, payload); });
  commands.in_place("realtime_stop", {"id"}, [&](uint32_t id) { realtime_stop(realtime, id); });

  commands.task("get_social_image", {"id"}, [&](std::string id) { return get_social_image(app, id); });
  commands.task("upload_social_image", {"mime", "data"},
                [&](std::string mime, Base64Pieces data) { return upload_social_image(app, mime, std::move(data)); });
}

}  // namespace orvel
