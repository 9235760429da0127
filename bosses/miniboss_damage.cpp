#include "bosses/boss_object.h"

#include "bosses/big_boss_death.h"
#include "bosses/miniboss_table.h"
#include "bosses/teleport_point.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "enemies/hit_effects.h"
#include "player/knife_get.h"
#include "player/player.h"
#include "player/slowmotion.h"
#include "screens/screenshake.h"
#include "upgrades/ap_orb.h"

namespace vantle {
namespace {

constexpr damage_counts thresholds{.take_damage = 4,
                                   .knife_damage = 1,
                                   .bullet_damage = 1,
                                   .boomerang_damage = 9,
                                   .retribution_damage = 1};

/// A dash only counts once the miniboss has grown into view.
constexpr int age_for_dash = 130;
constexpr int invulnerable_turns = 4;
constexpr int full_knife_count = 10;
constexpr int full_bullet_count = 6;
/// A miniboss removed before this `room_time` was not beaten: its room had been cleared before.
constexpr int earliest_defeat = 121;

int hp_to_decrease(int max_hp) {
    if (game().curse_strong_bosses) return max_hp / 2;
    if (game().wounded_beast) return max_hp <= 4 ? 1 : 2;
    return 0;
}

} // namespace

void boss_object::weaken_when_due() {
    if (life_time != 90 && life_time != 110) return;
    shake_time = 8;
    weaken(hp_to_decrease(max_hp));
}

/// Whether a hit lands in this frame.
bool boss_object::feel_contacts(const player& hero) {
    const damage_counts before = *this;
    if (feel_dash(hero, life_time > age_for_dash)) take_damage = std::min(take_damage + 4, 7);
    feel_thrown_sword();
    // A returning sword cuts once for each pause of the hit sound, and only its third cut in a
    // row makes a hit; a sword that merely passes through leaves the count to sink away.
    if (feel_returning_sword(hero)) boomerang_damage += 3;
    feel_deflected_bullet();
    feel_retribution(vulnerable());
    settle_bullet_count();
    if (!overlapping<knife_get>()) count_down(boomerang_damage);
    if (!overlaps(hero)) take_damage = std::max(0, take_damage - 2);
    return reached(thresholds, before);
}

/// A sword that comes while the last one's hit is still pending flies on and only delays that hit.
void boss_object::feel_thrown_sword() {
    auto* sword = overlapping<knife>();
    if (!sword) return count_down(knife_damage);
    if (!vulnerable()) return;
    count_up(knife_damage, full_knife_count);
    if (knife_damage != 1) return;
    if (try_hit_sound()) show_slash();
    knife_damage = full_knife_count;
    stop_sword(*sword, sword->position());
}

void boss_object::feel_deflected_bullet() {
    auto* shot = overlapping<bullet>();
    if (!shot || !vulnerable()) return;
    const bool is_laser = shot->type == bullet_type::sniper2;
    if (!shot->deflected && !(is_laser && shot->laser_deflected)) return;
    if (take_damage == 0 && try_hit_sound()) show_slash();
    if (is_laser) shot->hitwall = true;
    if (++bullet_damage < full_bullet_count) return;
    bullet_damage = 0;
    if (!is_laser) shot->destroy();
}

/// The count sinks in threes and may go below 0, so the bullet after a hit needs longer contact.
void boss_object::settle_bullet_count() {
    const auto* shot = vulnerable() ? overlapping<bullet>() : nullptr;
    if (shot && shot->type != bullet_type::sniper2) return;
    if (shot && shot->deflected && shot->laser_deflected)
        bullet_damage += 3;
    else if (bullet_damage > 0)
        bullet_damage -= 3;
}

void boss_object::take_hit() {
    shake_time = 10;
    if (auto* shot = overlapping<bullet>()) shot->destroy();
    move_time = 0;
    for (int i = 0; game().slow_enabled && i < game().ap_orb_qtde; ++i) {
        auto& orb = create<ap_orb>(position(), depth + 1);
        orb.created_by = orb_source::boss;
        orb.direction = random_int(0, 360);
    }
    shake_screen(60);
    --hp;
    take_damage -= 3;
    iturn = invulnerable_turns;
    hit_stop(3, 10);
    move_turn = traits->moves.turn_to_move_1;
    if (hp <= 0) return;
    create<death_animation>(position(), depth).type = blood_type::air;
    call_minions(traits->enemy_types);
}

/// This uses up `shake_time` too, so a miniboss that jolts shakes for half as long.
void boss_object::jolt() {
    if (shake_time == 0 || !traits->look.jolts) return;
    --shake_time;
    move_by({random_int(-1, 1), random_int(-1, 1)});
}

void boss_object::die() {
    auto& remains = place<big_boss_death>({{x, y - 15}, depth - 2, xscale, yscale, angle});
    remains.enemy_type = remains_mode::miniboss;
    remains.part = remains_part::full;
    remains.sprite = sprite;
    destroy();
}

void boss_object::on_destroy() {
    destroy_all<teleport_point>();
    if (game().room_time < earliest_defeat) return;
    drop_health();
    ++game().bosses_defeated;
    ++game().minibosses_defeated;
    ++game().miniboss_defeated_biome;
}

} // namespace vantle
