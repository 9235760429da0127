#pragma once

#include "platform/platform.h"

namespace vantle {

/// Where the last boss's lines stand. It finds its own place: just create it.
struct player_speaker_render : object<player_speaker_render> {};

/// Where the hero's lines stand. It finds its own place: just create it.
struct speaker_render : object<speaker_render> {};

} // namespace vantle
