#pragma once

#include "platform/platform.h"

namespace vantle {

/// The aim target: where the ray along the stick ends, or the enemy that the aim assist holds.
struct control_target : object<control_target> {};

} // namespace vantle
