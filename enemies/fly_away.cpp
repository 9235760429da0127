#include "enemies/fly_away.h"

#include "assets.h"
#include "enemies/enemy.h"
#include "player/knife.h"
#include "player/player.h"
#include "rooms/solid.h"

namespace vantle {

void fly_away::on_create() {
    sprite = spr_fly_away;
    visible = false;
    del_time = random_int(0, 15);
    // Its rivals judge it before its first frame; unmeasured, it would lose to any of them.
    if (const auto* hero = first<player>()) distance_to_player = distance_to(*hero);
}

void fly_away::on_frame() {
    const auto* hero = first<player>();
    if (!hero || !creator) return;

    ++time;
    distance_to_player = distance_to(*hero);
    if (on_line<solid>(position(), creator->position()) || overlaps(*creator)) destroy();
    if (time > del_time) remove_nearer_rivals();
    if (alive() && (overlapping<solid>() || overlapping<knife>() || overlaps(*hero))) destroy();
    // If this point is gone, the flyer finds no new path and keeps to its last one.
    creator->target = this;
}

void fly_away::remove_nearer_rivals() const {
    for (auto& rival : all<fly_away>())
        if (rival.creator == creator && is_below(rival.distance_to_player, distance_to_player))
            rival.destroy();
}

} // namespace vantle
