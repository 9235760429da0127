#pragma once

#include "platform/platform.h"

#include <optional>

namespace vantle {

struct boss_object;
struct player;

/// A place that a miniboss might glide to. It removes itself as soon as it is no good.
struct teleport_point : object<teleport_point> {
    handle<boss_object> creator;
    int time = 0;
    int dest_random = 0; ///< A lot of 0 to 5; the two lowest lose.
    double dist_player = 0;

    void on_create() override;
    void on_frame() override;

private:
    bool is_out_of_reach(const boss_object& owner) const;
    bool crowds(const player& hero, const boss_object& owner) const;
    bool is_taken(const boss_object& owner) const;
    void yield_to_nearer(boss_object& owner);
};

enum class corner { up_left, up_right, down_left, down_right };

/// A zone in a corner of a miniboss room. A miniboss in it looks for its next place inward.
struct room_corner : object<room_corner> {
    std::optional<vantle::corner> corner;

    void on_create() override;
};

} // namespace vantle
