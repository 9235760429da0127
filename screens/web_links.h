#pragma once

#include "platform/platform.h"
#include "screens/touch_target.h"

#include <string_view>

namespace vantle {

/// A button of the title screen that slides to the left edge and opens a web page.
struct web_link : object<web_link, touch_target> {
    static constexpr int wait_timer = 0;

    std::string_view address;
    double text_offset = 0;

    void on_frame() override;
    void on_draw() override;

protected:
    void set_up(sprite_id picture, std::string_view link, double shortest_wait, bool offered);
    virtual std::string_view label() const = 0;
};

/// The link to the players' chat, always offered.
struct discord : object<discord, web_link> {
    void on_create() override;
    std::string_view label() const override;
};

/// The link to the social page, where the build offers it.
struct twitter : object<twitter, web_link> {
    void on_create() override;
    std::string_view label() const override;
};

/// The link to the phone store, where the build offers it.
struct steam : object<steam, web_link> {
    void on_create() override;
    std::string_view label() const override;
};

} // namespace vantle
