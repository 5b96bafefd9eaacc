/*
 * Declares the one function that registers the media commands.
 */
#pragma once

#include "bridge/dispatcher.h"
#include "media/media.h"

namespace orvel {

void register_media_commands(Dispatcher& commands, AppHandle& app, Media& media);

}  // namespace orvel
