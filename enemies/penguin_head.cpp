/*
 * Keeps an enemy's head aimed, sized and drawn. Each frame ages it, then turns it, shows or hides
 * it and sets its animation, mostly from the creator's state, so on_frame does nothing without a
 * creator and a hero. The shake stored there is what on_draw adds to the picture.
 */
#include "enemies/penguin_head.h"

#include "core/game_system.h"
#include "enemies/enemy.h"
#include "enemies/enemy_looks.h"
#include "enemies/spawn_effects.h"
#include "player/player.h"
#include "player/player_shoot_point.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

// Frames of life.
constexpr int pop_in_start = 72;
constexpr int pop_in_end = 129;
constexpr int snap_frame = 120;

} // namespace

void penguin_head::on_create() {
    set_scale(0.1);
    image_speed = 0;
}

void penguin_head::on_frame() {
    auto* hero = first<player>();
    if (!hero || !creator) return;
    count_up(life_time, 600);
    aim(*hero);
    pop_in();
    animate();
    shake = creator->shake_time > 0 ? creator->recoil() : point{};
}

void penguin_head::aim(player& hero) {
    if (creator->slow || creator->dying() || creator->my_bullet || hero.idle_time <= 1) return;
    const bool in_sight = !on_line<parent_solid>(position(), hero.position());
    // With no new sighting the old target stays, so the head goes on turning toward what it last
    // saw.
    if (auto* seen = sight_target(hero, position(), in_sight)) target = seen;
    // Covers a tenth of the remaining angle per frame: from 90 degrees off, 9 and then 8.1.
    if (target) angle += angle_difference(direction_to(*target), angle) * 0.1;
}

void penguin_head::pop_in() {
    if (!in_range(life_time, pop_in_start, pop_in_end)) {
        // Outside the pop-in a burst over the head hides it, except that from room frame 500 a
        // head already visible stays so.
        const bool arriving = life_time < pop_in_start || overlapping<enemy_spawn_eff>();
        visible = !arriving || (visible && game().room_time >= 500);
        return;
    }
    visible = true;
    if (creator->slow) return;
    ease(xscale, 1, 0.3);
    ease(yscale, target_yscale, 0.1);
    // Easing only nears its goal, so this sets the full size and keeps the sign, which is negative
    // for a flipped head.
    if (life_time == snap_frame) yscale = yscale < 0 ? -1 : 1;
}

void penguin_head::animate() {
    const bool charging = creator->shoot_turn == enemy::ready_turn && !creator->slow;
    image_speed = charging ? 1 : 0;
    if (!charging) image = 0;
}

void penguin_head::on_draw() {
    if (sprite == sprite_id::none || !creator) return;
    if (next_kill_drops_health())
        draw_outline(sprite, image, position(), style(), health_outline_colour);
    draw_sprite(sprite, image, position() + shake, style());
    if (creator->slow) draw_frozen_part(*this, style(), creator->shows_frozen_outline());
    if (creator->flashing()) draw_warning_flash(*this, position(), style());
    if (const auto* hero = first<player>()) creator->draw_marks(*hero);
}

} // namespace vantle
