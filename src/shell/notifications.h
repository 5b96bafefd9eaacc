// Desktop notifications, whose click can bring the launcher back on one of its pages.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// A route that names none of the main pages counts as none.
void notify_show(AppHandle& app, std::string_view title, const std::optional<std::string>& body,
                 const std::optional<std::string>& route = std::nullopt);

}  // namespace orvel
