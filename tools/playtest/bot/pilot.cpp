/*
 * Steers the game through a pad and writes down its inputs and frames as a script that can be
 * replayed. hold and push_stick change the pad, wait lets frames pass, and jump, throw_sword and
 * play build whole moves from them. Frames are merely counted until the next input, when note
 * writes them as one line, so they must pass through wait for the record to fit.
 */
#include "tools/playtest/bot/pilot.h"

#include "core/game_system.h"
#include "platform/input_feed.h"
#include "player/hook_next.h"
#include "player/mouse.h"
#include "player/player.h"
#include "player/player_exit_anim.h"
#include "player/player_hook.h"
#include "rooms/solid.h"
#include "tools/playtest/script.h"
#include "world/bat_transition.h"
#include "world/world_enter.h"

#include <fmt/core.h>

#include <utility>

namespace vantle {
namespace {

/// An enemy fires 25 frames after a landing; by this rest count the turn has played out.
constexpr int settled_rest = 32;
// Frames the cursor gets to reach a spot.
constexpr int longest_aim = 24;
constexpr int longest_turn = 400;

/// Where the hero's aim ray would end.
point ray_end(const player& hero, double direction) {
    constexpr int stride = 3;
    point end = hero.position();
    // Samples the ray every 3 units and stops at the first sample inside a block.
    for (int length = 0; length <= hero.max_hook_distance + 19; length += stride) {
        end = hero.position() + along(direction, length);
        if (at_point<parent_solid>(end)) break;
    }
    return end;
}

/// The cursor takes the spot nearest to where the ray ends, so the way to pick one is not always
/// to point straight at it.
double aim_for(const player& hero, const hook_next& spot) {
    const double at_surface = hero.direction_to(spot.position() + turned({0, 9}, spot.angle));
    // Tries small swings first, to both sides in turn, so the least turn that picks the wanted
    // spot wins. If none does, the straight aim is returned and jump finds out whether it works.
    for (const int swing : {0, 3, -3, 6, -6, 10, -10, 15, -15, 22, -22, 30, -30})
        if (nearest_landing_spot(ray_end(hero, at_surface + swing)) == &spot)
            return at_surface + swing;
    return at_surface;
}

} // namespace

pad_button arrow_for(side toward) {
    constexpr per_side<pad_button> arrows{
        {pad_button::up, pad_button::down, pad_button::left, pad_button::right}};
    return arrows[toward];
}

bool hero_is_ready() {
    const auto* hero = first<player>();
    return hero && hero->visible && hero->idle_time >= settled_rest && game().room_time > 125 &&
           game().player_hp > 0 && hero->world_exit_time == 0 && !exists<player_hook>() &&
           !exists<player_exit_anim>() && !exists<world_enter>() &&
           !(game().is_hub_room && exists<bat_transition>());
}

pilot::pilot(headless_game& session) : session_(session) {
    // A pad that is already there, say from an earlier pilot, is kept.
    if (!pad_connected(0)) feed::connect_pad(0, std::string{script_pad});
    note("stick 0 0");
}

void pilot::note(const std::string& line) {
    // After 12 quiet frames a press is recorded as "wait 12" and then its own line.
    if (unrecorded_frames_ > 0)
        record_ += fmt::format("wait {}\n", std::exchange(unrecorded_frames_, 0));
    record_ += line + '\n';
}

std::string pilot::record() const {
    // Adds the open frames without resetting the count, so recording can go on afterwards.
    return record_ + fmt::format("wait {}\n", unrecorded_frames_);
}

void pilot::wait(int frames) {
    for (; frames > 0; --frames, ++unrecorded_frames_) {
        const bool draws = before_frame();
        session_.run(1, draws);
        after_frame(draws);
    }
}

bool pilot::wait_until(const std::function<bool()>& done, int limit) {
    // Tested before the first frame, so nothing passes if it already holds.
    for (; limit > 0 && !done(); --limit) wait(1);
    return done();
}

void pilot::hold(pad_button button, bool down) {
    feed::set_pad_button(0, button, down);
    note(fmt::format("pad {} {}", name_of(button), down ? "down" : "up"));
}

// Takes two frames, one down and one up, so that a second tap is a new press.
void pilot::tap(pad_button button) {
    hold(button, true);
    wait(1);
    hold(button, false);
    wait(1);
}

void pilot::push_stick(point deflection) {
    // Rounded before it is sent, so the game gets the very value the record holds: 0.70711 becomes
    // 0.707 in both.
    deflection = {rounded(deflection.x * 1000) / 1000.0, rounded(deflection.y * 1000) / 1000.0};
    if (std::exchange(stick_, deflection) == deflection) return;
    feed::set_pad_stick(0, deflection);
    note(fmt::format("stick {} {}", deflection.x, deflection.y));
}

bool pilot::jump(point spot) {
    const hook_next* wanted = nearest_landing_spot(spot);
    // The point must be exactly that of a spot on offer; the nearest one will not do.
    if (!wanted || wanted->position() != spot) return false;
    push_stick(along(aim_for(*first<player>(), *wanted)));
    const auto is_marked = [spot] {
        return exists<mouse>() && distance(first<mouse>()->position(), spot) < 1;
    };
    if (!wait_until(is_marked, longest_aim)) return false;
    tap(pad_button::a);
    // The hook shows that the jump has begun, not that it has landed.
    return exists<player_hook>();
}

bool pilot::throw_sword(point target) {
    // The hero may die while frames pass, so he is held by a handle and tested after each wait.
    const handle<player> hero = first<player>();
    push_stick(along(hero->direction_to(target)));
    hold(pad_button::x, true);
    wait(longest_aim + 8);
    // Counted just before the release, so that a drop one frame later means this throw.
    const int swords = hero ? hero->knifes : 0;
    hold(pad_button::x, false);
    wait(1);
    const bool thrown = hero && hero->knifes < swords;
    push_stick({});
    wait(settled_rest + 8);
    return thrown;
}

bool pilot::play(const move& chosen) {
    const bool taken =
        chosen.does == move::action::jump ? jump(chosen.target) : throw_sword(chosen.target);
    push_stick({});
    wait(2);
    // Waits for the turn to end even if the move was not taken. Death or a missing hero ends the
    // wait too, or else the frame limit does.
    wait_until([] { return hero_is_ready() || !exists<player>() || game().player_hp <= 0; },
               longest_turn);
    return taken;
}

} // namespace vantle
