#pragma once

#include "platform/maths.h"

#include <string>
#include <string_view>

namespace vantle {

/// What the platform asks of the machine. This base is the backend without devices.
class backend {
public:
    backend() = default;
    backend(const backend&) = delete;
    backend& operator=(const backend&) = delete;
    virtual ~backend() = default;

    virtual void log(std::string_view /*line*/) {}
    virtual void debug_log(std::string_view /*line*/) {}
    virtual std::string language() const { return "en"; }
    virtual void open_link(const std::string& /*address*/) {}
    virtual void set_fullscreen(bool /*on*/) {}
    virtual void show_pointer(bool /*shown*/) {}
    /// How many screen pixels the picture covers.
    virtual point window_size() const;
};

} // namespace vantle
