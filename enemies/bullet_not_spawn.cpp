#include "enemies/bullet_not_spawn.h"

#include "assets.h"
#include "bosses/big_boss.h"

namespace vantle {

void bullet_not_spawn::on_create() {
    sprite = spr_bullet_not_spawn;
    visible = false;
}

/// Ahead of the bullets' own frame, so that they never meet the lane at a wrong width.
void bullet_not_spawn::on_frame_begin() {
    if (const auto* world_boss = first<big_boss>())
        (horizontal ? yscale : xscale) = world_boss->hp > 5 ? 0.8 : 0.4;
}

void bullet_not_spawn::on_frame() {
    if (++time >= 60) destroy();
}

} // namespace vantle
