#pragma once

#include "platform/platform.h"

#include <optional>

namespace vantle {

struct player;

/// The landing contact: the point the hero flies to. It lives from the jump to the turn's end.
struct player_hook : object<player_hook> {
    int player_col = 0; ///< Contact frames so far.
    int run = 0;        ///< Those of them without a flying sword on the spot.
    /// The angle of the spot that the jump was aimed at, for a first frame that finds none.
    std::optional<double> aimed_angle;

    void on_create() override;
    void on_destroy() override;
    void on_frame() override;

private:
    void hold(player& hero);
    void keep_off_corners();
    void keep_off_blocks();
};

} // namespace vantle
