// The two Xbox Live steps between a Microsoft token and the Minecraft services.
#pragma once

#include "accounts/credentialed_request.h"

namespace orvel {

// What the Minecraft services take as proof of an Xbox identity.
Secret xbl_identity_token(const AppHandle& app, const Secret& microsoft_token);

// A POST of the sign-in chain. Fails unless the answer is JSON, whatever its status.
ServiceAnswer post_to_auth_service(const AppHandle& app, std::string_view url, std::string json);

}  // namespace orvel
