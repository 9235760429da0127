/*
 * Flies a thrown sword and settles how its flight ends. on_create aims it from the hero at the
 * control target; on_frame counts the turns, moves the sword, then tries block, shield, button and
 * bosses in that order until one stops it. An ordinary or glass sword that stops is replaced by a
 * knife_get lying there, while a ghost vanishes in a block or when its turns run out. A frozen
 * sword skips the collision steps. The hidden path_bar belongs to the sword and goes with it.
 */
#include "player/knife.h"

#include "assets.h"
#include "bosses/big_boss.h"
#include "bosses/big_boss_death.h"
#include "bosses/boss.h"
#include "core/game_system.h"
#include "enemies/bullet_effects.h"
#include "enemies/shield.h"
#include "player/control_target.h"
#include "player/effects.h"
#include "player/knife_get.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "rooms/solid.h"
#include "screens/glass_destroyed.h"
#include "screens/screenshake.h"
#include "world/button.h"

namespace vantle {
namespace {

/// The sword flies by itself while this is above 3, right after the throw.
constexpr int launch_timer = 0;
/// It cannot stick until this has run out.
constexpr int grace_timer = 2;

constexpr double flight_speed = 6;
constexpr double longest_stretch = 1.4;
constexpr int ghost_fades_after = 4;
constexpr int sticks_after = 5;

} // namespace

sprite_id sword_sprite(sword_type type) {
    // The enumerator's value is the index, so this array must keep the order of sword_type, and a
    // new type needs a sprite here.
    constexpr std::array sprites{spr_player_knife, spr_player_knife_glass, spr_player_ghost_knife};
    return sprites[static_cast<int>(type)];
}

void knife_predict::on_create() {
    mask = spr_knife_predict;
    xscale = 14;
    visible = false;
}

void knife::on_create() {
    sprite = spr_player_knife;
    yscale = pick({-1, 1});
    turns_remaining = game().sword_fly_turns;
    timer[launch_timer] = game().slow ? 8 : 6;
    timer[grace_timer] = 4;

    const auto* hero = first<player>();
    if (const auto* target = first<control_target>(); hero && target) {
        angle = direction = hero->direction_to(*target);
        place<sword_throw>({.at = hero->position(), .depth = depth, .angle = direction});
    }
    path_bar = place<knife_predict>({.at = position(), .angle = angle});
    if (!is_playing(snd_throw)) play_sound(snd_throw);
}

void knife::on_destroy() {
    if (path_bar) path_bar->destroy();
}

void knife::on_frame() {
    const auto* hero = first<player>();
    if (!hero) return;
    sprite = sword_sprite(type);
    if (path_bar) {
        path_bar->move_to(position());
        path_bar->angle = angle;
    }
    if (game().sword_slow_affected) slow = is_frozen(*this);

    count_turn(*hero);
    if (alive()) fly(*hero);
    // Counts unbroken frames of contact, even while frozen; strike_world_boss acts at exactly 1,
    // so one pass through the boss gives at most one clang.
    col_big_boss = overlapping<big_boss>() ? col_big_boss + 1 : 0;
    if (slow) return;
    // Whatever stops the sword first has it: one sword must never leave two behind.
    for (const auto step : {&knife::stick_in_block, &knife::strike_shield, &knife::strike_button,
                            &knife::strike_world_boss, &knife::strike_prototype_boss})
        if (alive()) (this->*step)();
}

void knife::on_draw() {
    draw_sprite(sword_sprite(type), image, position(), style());
    if (slow) draw_frozen(sword_sprite(type), image, position(), style());
}

void knife::drop(int ping_pong_turns) {
    auto& lying = create<knife_get>(position(), depth);
    if (game().ping_pong) lying.turns_to_fly = ping_pong_turns;
    destroy();
}

/// Becomes a lying sword that points the way this one flew.
knife_get& knife::lie_down() {
    // stick_in_block still reads type and may call wear_glass after this returns, so it relies on
    // destroy() leaving the object usable until that step is over.
    auto& lying = create<knife_get>(position(), depth);
    lying.c_image_angle = angle;
    destroy();
    return lying;
}

void knife::count_turn(const player& hero) {
    // The tests short-circuit: a turn is used up only when idle_time is 1 and the sword is not
    // slow. With 2 turns, the first such frame leaves 1 and the second brings the sword down.
    if (hero.idle_time != 1 || slow || --turns_remaining != 0) return;
    if (type == sword_type::ghost)
        destroy();
    else
        lie_down().timer[knife_get::fast_spin_timer] = timer_idle;
}

void knife::fly(const player& hero) {
    const bool time_runs = hero.timer[turn_pulse] > 10 || timer[launch_timer] > 3;
    if (time_runs && !slow && turns_remaining > 0 && !overlapping<parent_solid>()) {
        speed = flight_speed;
        if (xscale < longest_stretch) xscale += 0.08;
        // One streak per start: the flag is cleared whenever the flight pauses, so the next start
        // leaves a new streak.
        if (!eff_create) place<sword_throw>({.at = position(), .depth = depth, .angle = direction});
        eff_create = true;
        return;
    }

    xscale = 1;
    eff_create = false;
    if (slow)
        speed *= 0.7;
    else if (overlapping<solid>())
        speed = 0;
    else
        speed *= 0.85;
}

void knife::stick_in_block() {
    if (timer[grace_timer] != timer_idle || !overlapping<parent_solid>()) return;
    // A ghost goes at its fourth frame in the block; other swords sink in one frame more and stick
    // at the fifth.
    if (++in_solid < ghost_fades_after) return;
    play_sound(snd_shield_hit);
    if (type == sword_type::ghost) {
        destroy();
    } else if (in_solid == sticks_after) {
        auto& stuck = lie_down();
        stuck.type = type;
        stuck.depth = 100;
        stuck.shake_time = 7;
        stuck.spin = false;
        if (type == sword_type::glass) wear_glass();
    }
}

void knife::wear_glass() {
    auto& controller = game();
    // Wear is kept in the game state rather than in the sword, so it adds up over separate throws.
    if (++controller.glass_sword_uses < upgrade_effects::glass_sword_max_uses) return;

    controller.glass_sword_uses = 0;
    controller.glass_sword = false;
    --controller.max_knifes;
    play_sound(snd_glass_sword_dest);
    create<glass_destroyed>(position(), depth);
    for (const remains_part half : {remains_part::top, remains_part::bottom}) {
        auto& piece = create<big_boss_death>(position(), depth);
        piece.enemy_type = remains_mode::knife;
        piece.part = half;
        piece.sprite = sprite;
        piece.angle = angle;
        piece.spin = random_int(0, 900);
    }
}

void knife::strike_shield() {
    auto* guard = overlapping<shield>();
    if (!guard) return;
    guard->touched = true;
    scatter_debris(x, y, angle);
    // A piercing sword may stay in the shield for many frames; the flag keeps the sound to once
    // per sword.
    if (!shield_snd_played) play_sound(snd_shield_hit);
    shield_snd_played = true;
    if (!game().pierce_knife) drop();
}

void knife::strike_button() {
    auto* plate = overlapping<button>();
    if (!plate) return;
    plate->press();
    play_sound(snd_hit);
    clang();
    // Unlike shields and bosses, a button stops even a piercing sword.
    drop();
}

/// The damage is the boss's own business; this is only the sword's side of the blow.
void knife::strike_world_boss() {
    const auto* foe = overlapping<big_boss>();
    if (!foe || col_big_boss != 1 || foe->slow || foe->iturn != 0 || foe->idle_time <= 3) return;
    clang();
    if (!game().pierce_knife) drop();
}

void knife::strike_prototype_boss() {
    auto* foe = overlapping<boss>();
    if (!foe) return;
    foe->timer[boss::hit_window] = 180;
    foe->timer[boss::move_window] = 60;
    play_sound(snd_hit);
    clang();
    if (!game().pierce_knife) drop();
}

void knife::clang() const {
    shake_screen(45);
    scatter_debris(x, y, angle);
}

void release_ghost_swords(int count, int spread) {
    const auto* hero = first<player>();
    if (!hero) return;
    for (int i = 0; i < count; ++i) {
        auto& ghost = create<knife>(hero->position(), hero->depth);
        ghost.type = sword_type::ghost;
        // on_create has already aimed the ghost at the control target; this overrides it. With the
        // hero at angle 0 and a spread of 75 the directions run from 15 to 165.
        ghost.angle = ghost.direction = hero->angle + 90 + random_int(-spread, spread);
    }
}

} // namespace vantle
