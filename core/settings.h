#pragma once

#include <string_view>

namespace vantle {

/// The player's settings; all of them are saved.
struct settings {
    static constexpr std::string_view version = "v.1.0.34";
    static constexpr int max_languages = 7; ///< The highest language index.
    static constexpr int max_volume = 100;

    int msc_level = 50;
    int sfx_level = 40;
    bool fullscreen = true;
    bool screenshake = true;
    int language = 0;
    bool language_check = false; ///< The system's language has been taken, once.
    bool slow_enabled = true;
};

} // namespace vantle
