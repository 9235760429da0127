#pragma once

#include "platform/platform.h"

namespace vantle {

/// The mouse pointer of the title screen and the big map.
struct mouse_title : object<mouse_title> {};

} // namespace vantle
