/*
 * Thins out the places a miniboss may move to. Each point ages, measures its distance to the hero
 * and destroys itself on the first test it fails, so those left standing are the candidates. For
 * an owner of the `towards` kind, points past `rivalry_age` also compete, and a loser writes the
 * nearer rival into the owner's `move_to_inst` before it goes. Nothing is judged until `creator`
 * is set and a hero exists.
 */
#include "bosses/teleport_point.h"

#include "bosses/boss_object.h"
#include "bosses/miniboss_table.h"
#include "enemies/bullet.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "player/surface.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

/// Points older than this compete for being nearest to the hero.
constexpr int rivalry_age = 25;

} // namespace

void teleport_point::on_create() {
    sprite = spr_teleport_point;
    visible = false;
    dest_random = random_int(0, 5);
}

void teleport_point::on_frame() {
    ++time;
    auto* owner = creator.get();
    const auto* hero = first<player>();
    if (!owner || !hero) return;

    // Stored on the point because rivals read it in `yield_to_nearer`, so it must be fresh before
    // that call.
    dist_player = distance_to(hero->position());
    if (dest_random < 2 || is_out_of_reach(*owner) || crowds(*hero, *owner) || is_taken(*owner))
        return destroy();
    if (owner->traits->moves.movement_type == miniboss_movement::towards) yield_to_nearer(*owner);
}

bool teleport_point::is_out_of_reach(const boss_object& owner) const {
    const auto& moves = owner.traits->moves;
    if (!in_range(x, 110, 370) || !in_range(y, 30, 250)) return true;
    if (distance_to(owner.position()) > moves.teleport_distance) return true;
    // The other kinds glide through blocks.
    return moves.movement_type == miniboss_movement::fly_away &&
           on_line<parent_solid>(position(), owner.position());
}

bool teleport_point::crowds(const player& hero, const boss_object& owner) const {
    if (overlaps(hero) || crosses(hero, position(), owner.position())) return true;
    // Close to the hero is allowed only close to the owner too: 20 from the hero and 60 from the
    // owner fails, 20 and 35 passes.
    return dist_player < 30 && distance_to(owner.position()) > 40;
}

bool teleport_point::is_taken(const boss_object& owner) const {
    if (about_equal(x, rounded(owner.x)) && about_equal(y, rounded(owner.y))) return true;
    if (overlapping<slow_collider>()) return true;
    if (owner.traits->volley.bullet_type == bullet_type::sniper2 && overlapping<bullet>())
        return true;
    // One side without a solid is enough to keep the point.
    return std::ranges::all_of(all_sides, [this](side each) {
        return overlapping<parent_solid>(offset_toward(each, 1)) != nullptr;
    });
}

void teleport_point::yield_to_nearer(boss_object& owner) {
    // With two points or fewer nobody yields, so a choice remains.
    if (count<teleport_point>() <= 2) return;
    for (auto& rival : all<teleport_point>()) {
        if (rival.time <= rivalry_age) return; // Those after it are younger still.
        if (!is_above(dist_player, rival.dist_player)) continue;
        owner.move_to_inst = rival;
        return destroy();
    }
}

void room_corner::on_create() {
    sprite = spr_room_corner;
    visible = false;
    set_scale(3);
}

} // namespace vantle
