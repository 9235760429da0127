/*
 * Checks each kind of waiting shard in turn and trades a complete set for a raise of its `meta_`
 * field, so one call can grant several different bonuses.
 */
#include "core/shard_bonuses.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/knife_get.h"
#include "player/particles.h"
#include "player/player.h"

namespace vantle {
namespace {

constexpr int bonus_particles = 32;
constexpr int jump_range_bonus = 15;

/// Spends the waiting shards, with a flourish, if they make a full set.
bool spend_full_set(int& waiting) {
    // Tested for equality, so the count must be checked before it passes a set's size.
    if (waiting != lifetime_progress::shards_per_bonus) return false;
    waiting = 0;
    if (const auto* hero = first<player>())
        send_bonus_particles(bonus_particles, hero->x, hero->y, particle_destination::player);
    play_sound(snd_meta_upg_col);
    ++game().meta_upg_collected_time;
    return true;
}

} // namespace

void trade_shards_for_bonuses() {
    auto& g = game();
    if (spend_full_set(g.slow_shards)) ++g.meta_slow_bubbles;
    if (spend_full_set(g.jump_shards)) g.meta_jump_range += jump_range_bonus;
    if (spend_full_set(g.hp_shards)) {
        ++g.meta_hp;
        ++g.player_hp;
    }
    if (spend_full_set(g.knifes_shards)) {
        ++g.meta_knifes;
        // Without a hero the bonus still counts; only this object is left out.
        if (exists<player>()) create<knife_get>(room_centre, g.depth);
    }
}

} // namespace vantle
