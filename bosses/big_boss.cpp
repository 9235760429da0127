#include "bosses/big_boss.h"

#include "bosses/boss_hook.h"
#include "bosses/boss_table.h"
#include "core/game_system.h"
#include "enemies/bullet.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "screens/speakers.h"
#include "world/map_player.h"

namespace vantle {
namespace {

constexpr double boss_depth = -900;
constexpr int rest_before_looking = 7;
constexpr int shortest_cycle = 3;
constexpr double fade_in_step = 0.08;
constexpr int frames_held_on_spawn_point = 60;

/// Outside a run, as when a developer jumps straight into a boss room, the room decides.
const boss_traits& traits_for_this_room() {
    const int world = game().world;
    if (in_range(world, 1, boss_table.size())) return boss_table[world - 1];
    for (const auto& row : boss_table)
        if (row.room == current_room()) return row;
    return boss_table.front();
}

} // namespace

void big_boss::on_create() {
    traits = &traits_for_this_room();
    sprite = traits->idle_sprite;
    mask = traits->idle_sprite;
    boss_id = traits->boss_id;
    hp = maxhp = traits->maxhp;
    starthpdraw = traits->starthpdraw;
    enemies_to_spawn = traits->enemies_to_spawn;
    depth = boss_depth;
    alpha = 0;
    visible = false;
    shadow_point = position();
}

/// A spawn point that ran earlier in the frame would make its placing of the boss look like a jump.
void big_boss::on_room_start() {
    if (const auto* spawn_point = first<big_boss_spawnpoint>()) run_right_before(*spawn_point);
}

void big_boss::on_frame() {
    if (game().room_time > 15 && current_room_resolved()) return destroy();
    turn_to_spawn_point();
    run_intro();
    if (const auto* hero = first<player>()) fight(*hero);
}

void big_boss::on_destroy() {
    destroy_all<bullet>();
}

void big_boss::run_intro() {
    if (++time > intro_length + 1) alpha = std::min(1.0, alpha + fade_in_step);
}

void big_boss::fight(const player& hero) {
    move_shadow(hero);
    game().boss_existing = boss_id;
    restore_health_for_the_fight();
    slow = is_frozen(*this);
    if (++time % 15 == 0) ++cst_imgindex;
    count_down(knife_turn);

    set_out_when_due();
    if (boss_id != boss_identity::sexton) shake_body();
    shoot_when_due(hero);
    travel(hero);
    notice_motion();
    note_side_of(hero);
    feel_contacts(hero);
    thud_on_landing();
    escape_from(hero);
    if (is_due(turn_to_look, rest_before_looking)) lay_landing_candidates(*this);
    rest(hero);
    if (hp <= 0) return die();

    image_speed = slow || time < intro_length ? 0 : 1;
    take_turn(hero);
    weaken_when_due();
    distance_to_player = distance_to(hero.position());
    offer_aim_point(hero);
}

void big_boss::take_turn(const player& hero) {
    if (!slow && (is_boss_pulse(hero) || knife_turn == 1)) {
        if (bosses_act(hero)) {
            ++move_turn;
            idle_time = 0;
        }
        count_down(iturn);
    }
    if (move_turn > max_turns()) move_turn = 0;
}

/// `idle_time` stands still in mid-jump, and what it times must not repeat all the way.
bool big_boss::is_due(int turn, int rest_frame) const {
    return move_turn == turn && idle_time == rest_frame && !in_transit();
}

int big_boss::max_turns() const {
    if (boss_id != boss_identity::sexton) return traits->max_turns;
    return std::max(shortest_cycle, traits->max_turns - points_lost());
}

int big_boss::bullets_to_shoot() const {
    return traits->bullets + floored(traits->bullets_per_point * points_lost());
}

bool big_boss::clings() const {
    return traits->movement_type != boss_movement::fly;
}

void big_boss_spawnpoint::on_create() {
    mask = spr_big_boss_spawnpoint;
    visible = false;
}

void big_boss_spawnpoint::on_frame() {
    if (!anchors_made) {
        create<speaker_render>(position(), depth);
        create<player_speaker_render>(position(), depth);
        anchors_made = true;
    }
    // A hero who left the last room to the right comes in on the left, far from a boss on the
    // right.
    if (!side || side != game().last_exit_pos) return;
    if (game().room_time >= frames_held_on_spawn_point) return;
    for (auto& owner : all<big_boss>()) owner.move_to(position());
}

} // namespace vantle
