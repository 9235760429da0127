/*
 * Applies a blow to the hero and tells whether one may land. hurt_hero itself checks only that a
 * hero exists, so the test for invulnerability and remaining hit points is the caller's, through
 * hero_can_be_hurt.
 */
#include "player/hurt.h"

#include "assets.h"
#include "core/game_system.h"
#include "player/defences.h"
#include "player/knife.h"
#include "player/player.h"
#include "player/slow_collider.h"
#include "screens/hud_hp.h"
#include "screens/screenshake.h"

namespace vantle {
namespace {

constexpr int hit_shake_frames = 25;

void answer_blow(const player& hero, const blow& hit) {
    hud_show_hit();
    stop_sound(snd_player_hit);
    play_sound(snd_player_hit, hit.pitch);
    if (!game().retribution) return;
    if (hit.from_shield)
        create<retribution_bubble>(hero.position());
    else
        release_ghost_swords(5, 75);
}

} // namespace

bool hero_can_be_hurt() {
    const auto* hero = first<player>();
    return hero && hero->iframe == 0 && game().player_hp > 0;
}

void hurt_hero(const blow& hit) {
    auto& controller = game();
    auto* hero = first<player>();
    if (!hero) return;

    shake_screen(hit_shake_frames);
    // Damage and shake come with every blow that finds a hero; the HUD test below holds back just
    // the HUD display, the sound and retribution.
    controller.player_hp -= hit.damage;
    if (controller.slow_when_damage) create<slow_collider>(hero->position());
    // A blow that lands while the HUD still shakes from the last is not answered again.
    const auto* hud = first<hud_hp>();
    if (!hud || hud->timer[hud_hp::wobble_timer] == timer_idle) answer_blow(*hero, hit);
    hero->iframe = controller.max_iframes;
}

} // namespace vantle
