#pragma once

#include "platform/platform.h"

namespace vantle {

struct knife_get;
struct player;

enum class sword_type { normal, glass, ghost };

sprite_id sword_sprite(sword_type type);

/// The unseen bar along a flying sword's path. Enemies keep out of it.
struct knife_predict : object<knife_predict> {
    void on_create() override;
};

/// A sword in flight. It moves only just after the throw and during landings.
struct knife : object<knife> {
    sword_type type = sword_type::normal;
    int turns_remaining = 0;
    bool slow = false;
    int in_solid = 0;        ///< Frames spent inside blocks.
    int col_big_boss = 0;    ///< Frames on the world boss without a break.
    bool eff_create = false; ///< This burst of flight has had its streak.
    bool shield_snd_played = false;
    handle<knife_predict> path_bar;

    void on_create() override;
    void on_destroy() override;
    void on_frame() override;
    void on_draw() override;

    /// Ends the flight against something it has struck and leaves a lying sword in its place,
    /// which under the ping-pong upgrade waits only `ping_pong_turns`.
    void drop(int ping_pong_turns = 0);

private:
    knife_get& lie_down();
    void count_turn(const player& hero);
    void fly(const player& hero);
    void stick_in_block();
    void wear_glass();
    void strike_shield();
    void strike_button();
    void strike_world_boss();
    void strike_prototype_boss();
    void clang() const;
};

/// Sends ghost swords up from the hero's surface, each within `spread` degrees of straight up.
void release_ghost_swords(int count, int spread);

} // namespace vantle
