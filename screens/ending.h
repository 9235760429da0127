#pragma once

#include "platform/platform.h"

#include <string>

namespace vantle {

/// The sinking castle, whose clock runs the whole ending. Its position is its top-left corner.
struct ending_castle : object<ending_castle> {
    int time = 0;
    double whiteness = 0; ///< Of the second loop's blast, from red at 0.

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    point heart() const { return {x + 130, y + 110}; }
    void release_bat() const;
    void rumble() const;
    void explode() const;
};

/// The darkness that falls over the ending, and the closing lines typed on it.
struct black_screen_ending : object<black_screen_ending> {
    static constexpr int lines = 4;

    int alpha_time = 0;
    double ending_text_timer = 0;
    int ending_text_page = 0;
    std::string full_line;
    std::string end_text_to_draw;

    bool all_read() const { return ending_text_page >= lines; }

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    void type_lines();
};

/// The hero, watching the castle sink. It brings its own platform.
struct player_ending : object<player_ending> {
    void on_create() override;
    void on_frame() override;
};

/// The ledge that the watching hero stands on; the bad ending has none.
struct player_platform : object<player_platform> {
    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
