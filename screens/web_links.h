#pragma once

#include "platform/platform.h"

namespace vantle {

/// A button of the title screen that opens a web page.
struct web_link : object<web_link> {
    int on_swipe = 0;
    double text_offset = 0;
};

struct discord : object<discord, web_link> {};
struct twitter : object<twitter, web_link> {};
struct steam : object<steam, web_link> {};

} // namespace vantle
