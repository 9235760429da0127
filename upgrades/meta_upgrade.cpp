/*
 * Rolls which kind of shard to put out, animates it, and pays it out once the hero has rested on
 * it. The table of rows serves both ends: the roll reads a row's collected count and cap, and
 * on_destroy raises the counters of the row that was rolled. The reward is paid on destruction, so
 * a shard that must give nothing has to set sys_destroyed before it calls destroy.
 */
#include "upgrades/meta_upgrade.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/save.h"
#include "player/player.h"
#include "upgrades/moon_stone_part.h"

#include <vector>

namespace vantle {
namespace {

struct shard_row {
    shard_kind kind;
    int lifetime_progress::*waiting;
    int lifetime_progress::*collected;
    int cap;
    int weight; ///< Its share of the roll.
};

// The rows stand in the order of shard_kind, because on_destroy uses the kind as an index here; a
// row out of place would credit another shard.
constexpr shard_row shard_rows[] = {
    {shard_kind::hp, &game_system::hp_shards, &game_system::hp_shards_collected, 18, 2},
    {shard_kind::jump, &game_system::jump_shards, &game_system::jump_shards_collected, 6, 1},
    {shard_kind::knife, &game_system::knifes_shards, &game_system::knifes_shards_collected, 6, 1},
    {shard_kind::slow, &game_system::slow_shards, &game_system::slow_shards_collected, 6, 1},
};

constexpr int grown_at = 90;
constexpr int sparkle_period = 45;
constexpr int rays_per_sparkle = 30;
constexpr int bob_period = 55;
constexpr int rest_to_take = 20;
constexpr int swell_ends = 20;
constexpr int take_ends = 25;

// Puts each open kind into the list as many times as its weight: with all four open there are five
// entries, two of them hp. With none open it picks from the whole table, whatever the caps and the
// curse say.
shard_kind roll_kind() {
    const auto& g = game();
    std::vector<shard_kind> open;
    for (const auto& row : shard_rows) {
        const bool barred = row.kind == shard_kind::knife && g.curse_zoro;
        if (g.*row.collected < row.cap && !barred) open.insert(open.end(), row.weight, row.kind);
    }
    return open.empty() ? pick(shard_rows).kind : pick(open);
}

} // namespace

void meta_upgrade::on_create() {
    sprite = spr_meta_upgrade;
    set_scale(0.1);
    shard_type = roll_kind();
    image = static_cast<int>(shard_type);
}

void meta_upgrade::on_frame() {
    ++time;
    if (game().total_shard_collected >= game().max_shards) {
        sys_destroyed = true;
        destroy();
        return;
    }
    if (time < grown_at) set_scale(eased(xscale, 1, 0.1));
    image = static_cast<int>(shard_type);
    if (destroy_time == 0 && time % sparkle_period == 0) sparkle();
    if (destroy_time == 0 && time % bob_period == 0) bob();
    yield_to_resting_hero();
}

void meta_upgrade::sparkle() const {
    for (int i = 0; i < rays_per_sparkle; ++i) create<meta_upg_particle>(position(), depth + 30);
}

void meta_upgrade::bob() {
    last_dir = !last_dir;
    y += last_dir ? 1 : -1;
}

/// Once begun, the take runs to its end even if the hero jumps away.
void meta_upgrade::yield_to_resting_hero() {
    if (destroy_time == 0) {
        const auto* hero = overlapping<player>();
        if (!hero || hero->idle_time <= rest_to_take || hero->jumping) return;
        destroy_time = 1;
    }
    // The frame that starts the take counts too, so destroy_time goes from 1 to 2 at once. The
    // shard swells through 19, holds at 20, shrinks from 21 and is gone at 25.
    ++destroy_time;
    if (destroy_time < swell_ends) set_scale(eased(xscale, 1.5, 0.2));
    if (destroy_time > swell_ends) set_scale(eased(xscale, 0, 0.35));
    if (destroy_time == take_ends) destroy();
}

void meta_upgrade::on_destroy() {
    if (sys_destroyed) return;
    auto& g = game();
    const int index = static_cast<int>(shard_type);
    // The controller turns every third shard into a bonus, and then works out the hero's stats.
    ++(g.*shard_rows[index].waiting);
    ++(g.*shard_rows[index].collected);
    g.any_shard_collected = true;
    g.meta_reset = 45;

    g.fade_out_music = 1200;
    send_reward_motes(position(), first<player>());
    play_sound(snd_heal);
    // One more than the kind, so hp gives 1 and slow gives 4.
    g.meta_upg_to_show = index + 1;
    ++g.shard_collected_time;
    save();
}

void meta_upg_particle::on_create() {
    sprite = spr_meta_upg_particle;
    dec_speed = random_real(0.01, 0.03);
    angle = direction = random_int(0, 360);
    speed = 0.6;
}

void meta_upg_particle::on_frame() {
    alpha -= dec_speed;
    if (at_most(alpha, 0)) destroy();
}

} // namespace vantle
