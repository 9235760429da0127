#include "bosses/big_boss.h"

#include "bosses/boss_table.h"
#include "core/game_system.h"
#include "player/player.h"
#include "screens/shadow.h"

namespace vantle {
namespace {

constexpr double shadow_cast_size = 4;
constexpr int surge_copies = 5;
/// `time` from which the ghosts of the intro close in.
constexpr int surge_settles = 190;
constexpr int blink_period = 4;

} // namespace

/// The hero is the light: the shadow falls away from it.
void big_boss::move_shadow(const player& hero) {
    if (game().room_time <= 400) {
        shadow_point = position();
        return;
    }
    ease(shadow_point, position() + away_from(hero) * shadow_cast_size, 0.33);
}

void big_boss::on_draw() {
    const bool blinked_on = vulnerable() || iturn_time % blink_period == 0;
    if (time < intro_length) draw_surge();
    // Over the ghosts of the intro, so that the boss casts its shadow before its body shows.
    if (!moving && exists<player>()) draw_boss_shadow(*this, image, shadow_point.x, shadow_point.y);
    if (time > intro_length && blinked_on) draw_sprite(sprite, image, position() + shake, style());
    trail_afterimages();
    if (warns_of_attack())
        draw_sprite(spr_boss_ready_to_shoot, cst_imgindex, position(), style().with_alpha(1));
    draw_red_flashes();
    if (slow && blinked_on) draw_frozen(sprite, image, position(), style());
    draw_aim_lock();
}

void big_boss::draw_surge() {
    if (time > surge_settles) ease(ghost_surge, 0, 0.05);
    const int scatter = floored(ghost_surge / 20);
    for (int i = 0; i < surge_copies; ++i) {
        const point jitter{random_int(-scatter, scatter), random_int(-scatter, scatter)};
        draw_sprite(traits->surge_sprite, 0, position() + jitter, style().with_alpha(0.4));
    }
}

void big_boss::trail_afterimages() {
    ghost_fade = moving_time > 0 ? ghost_fade + 1 : 0;
    if (!clings() && ghost_fade > 0 && ghost_fade % 2 == 0 && moved_this_frame())
        leave_afterimage();
}

/// The Sexton's attack is its jump.
bool big_boss::warns_of_attack() const {
    if (boss_id == boss_identity::sexton) return move_turn == turn_to_move - 1 && hook_next;
    return move_turn == turn_to_shoot - 1 && !moving;
}

/// Two frames in every ten.
void big_boss::draw_red_flashes() const {
    if (!in_range(damaged_time % 10, 3, 4)) return;
    draw_sprite(sprite, image, position(), {xscale, yscale, angle, rgb(255, 0, 0), 0.8});
}

} // namespace vantle
