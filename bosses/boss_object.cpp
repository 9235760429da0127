/*
 * Drives a miniboss frame by frame: it grows from nothing, draws its kind on its second frame and
 * fights from then on. Without a hero on_frame does nothing, and at 0 hp it runs die alone. fight
 * needs traits, so it is held back until draw_kind has set them. Within it the turn is taken
 * before points are laid and the glide is moved, so these see the new move_turn in the same frame.
 */
#include "bosses/boss_object.h"

#include "bosses/miniboss_table.h"
#include "core/game_system.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "rooms/solid.h"

namespace vantle {
namespace {

constexpr int frame_of_kind_draw = 2;
constexpr double shadow_cast_size = 6;
constexpr double miniboss_depth = solid::block_depth - 25;

} // namespace

void boss_object::on_create() {
    mask = spr_miniboss_collider;
    depth = miniboss_depth;
    set_scale(0);
    // Both start at the body, so that what follows it does not have to travel in from the origin.
    mask_y = y;
    shadow_point = position();
}

void boss_object::on_frame() {
    const auto* hero = first<player>();
    if (!hero) return;
    if (hp == 1) ++almost_died;
    if (hp <= 0) return die();

    ++life_time;
    trail_front_layer();
    count_invulnerable_frames();
    slow = is_frozen(*this);
    image_speed = slow ? 0 : 1;
    distance_to_player = distance_to(hero->position());
    grow();
    // Not at once: a miniboss that a cleared room removes must not use up a kind.
    if (life_time == frame_of_kind_draw) draw_kind();
    if (traits) fight(*hero);
}

void boss_object::on_frame_end() {
    sound_movement();
}

void boss_object::fight(const player& hero) {
    weaken_when_due();
    if (!slow) custom_image_index += 2;
    face(hero);
    ease(shadow_point, position() + away_from(hero) * shadow_cast_size, 0.3);

    take_turn(hero);
    player_point_direction = direction_to(hero);
    if (const auto seen = side_toward(hero)) player_direction = seen;
    lay_points_when_due();
    glide_when_due();
    wrap_cycle();
    escape_from(hero);

    const bool hit = feel_contacts(hero);
    shake_body();
    if (hit) take_hit();
    shoot_when_due(hero);
    jolt();
    offer_aim_point(hero);
}

void boss_object::draw_kind() {
    auto& free_kinds = game().boss_list;
    int boss_id = 0;
    if (free_kinds.empty()) {
        // No world is set up: a developer has jumped straight into the room.
        boss_id = random_int(0, std::ssize(miniboss_table) - 1);
    } else {
        const auto drawn = free_kinds.begin() + random_int(0, std::ssize(free_kinds) - 1);
        // The kind is read before erase, which invalidates the iterator. Removing it keeps later
        // minibosses from drawing it again: from 0, 2 and 5, drawing 2 leaves 0 and 5.
        boss_id = *drawn;
        free_kinds.erase(drawn);
    }
    traits = &miniboss_table[boss_id];
    sprite = traits->look.sprite;
    hp = max_hp = traits->max_hp;
    enemies_to_spawn = traits->enemies_to_spawn;
}

/// It swells past its size and sinks most of the way back.
void boss_object::grow() {
    if (in_range(life_time, 91, 149)) set_scale(eased(yscale, 1.3, 0.17));
    if (in_range(life_time, 151, full_grown - 1)) set_scale(eased(yscale, 1, 0.07));
}

void boss_object::face(const player& hero) {
    // It waits for growth to end, since writing 1 or -1 to xscale earlier would undo the partial
    // size that grow has set.
    if (life_time > full_grown && !slow && traits->look.faces_hero) xscale = x > hero.x ? -1 : 1;
}

void boss_object::take_turn(const player& hero) {
    if (!is_boss_pulse(hero) && timer[throw_poke] != 1) return;
    // A pulse that comes during a glide or while frozen is lost, not saved up. When bosses_act
    // refuses the turn, iturn still counts down.
    if (move_time != 0 || slow) return;
    if (bosses_act(hero)) ++move_turn;
    count_down(iturn);
}

} // namespace vantle
