#pragma once

#include "platform/platform.h"

namespace vantle {

/// A landing spot. Its angle is that of the surface the hero would cling to there.
struct hook_next : object<hook_next> {};

} // namespace vantle
