#include "player/tutorial_prompts.h"

#include "assets.h"
#include "core/button_prompts.h"
#include "core/game_system.h"
#include "player/player.h"
#include "player/player_hook.h"
#include "player/tutorial_orb.h"
#include "rooms/solid.h"

#include <algorithm>

namespace vantle {
namespace {

/// The player gets this long to act before being shown how.
constexpr int patience = 90;

// The shown drag: it waits at the hero, glides toward the orb and lingers there.
constexpr int drag_period = 100;
constexpr double drag_start = 18;
constexpr double drag_length = 34;
constexpr int drag_wait = 20;
constexpr double dot_spacing = 4;

constexpr double press_distance = 24;
constexpr int press_period = 40;

void draw_drag(const player& hero, const tutorial_orb& orb) {
    const double toward = hero.direction_to(orb);
    const double frame = (hero.idle_time - patience) % drag_period - drag_wait;
    const double reach = drag_start + std::clamp(frame, 0.0, drag_length);
    for (double dot = drag_start; dot < reach; dot += dot_spacing)
        fill_circle(hero.position() + along(toward, dot), 1, white, 0.8);
    draw_sprite(playing_by_mouse_and_keys() ? spr_mouse_left : joystick_icons().button_lstick, 0,
                hero.position() + along(toward, reach), {});
}

/// An orb that no jump can reach is thrown at, once the hero has it in sight.
bool calls_for_throw(const player& hero, const tutorial_orb& orb) {
    constexpr double throw_reach = 80;
    return game().throw_enabled && hero.knifes > 0 &&
           distance(hero.position(), orb.position()) < throw_reach &&
           !on_line<parent_solid>(hero.position(), orb.position());
}

/// Behind the hero, where it hides neither the line of the jump nor its end.
void draw_press(const player& hero, const tutorial_orb& orb) {
    const auto& icons = joystick_icons();
    const point behind = along(direction_between({hero.haxis, hero.vaxis}, {}), press_distance);
    const point bob{0, game().room_time % press_period < press_period / 2 ? 0 : 2};
    draw_sprite(calls_for_throw(hero, orb) ? icons.button_x : icons.button_a, 0,
                hero.position() + behind + bob, {});
}

} // namespace

void draw_tutorial_prompts() {
    const auto* hero = first<player>();
    const auto* orb = first<tutorial_orb>();
    if (!hero || !orb || exists<player_hook>() || last_input_device() == input_device::touch)
        return;
    if (hero->aiming() && hero->idle_time > player::new_turn_rest)
        draw_press(*hero, *orb);
    else if (hero->idle_time >= patience && orb->visible)
        draw_drag(*hero, *orb);
}

} // namespace vantle
