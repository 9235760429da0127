#pragma once

#include "platform/platform.h"

namespace vantle {

struct player;

/// What slow-charge orbs and health pickups share: they burst out along `direction`, come to rest,
/// last a few of the hero's turns and are caught by the hero or a flying sword.
struct pickup : object<pickup> {
    static constexpr int launch_timer = 0; ///< It cannot be caught while this runs.
    static constexpr int turn_timer = 1;   ///< The hero sets it to 5 at every new turn.
    static constexpr int vortex_timer = 2;

    int time = 0;
    bool slow = false;
    double hsp = 0;
    double vsp = 0;
    int turns_to_fade = 0;
    int max_turns_to_fade = 0;

    void on_create() override;

protected:
    bool fading() const { return turns_to_fade > max_turns_to_fade; }
    bool catchable() const { return timer[launch_timer] < 1 && !fading(); }
    bool being_caught() const;

    void freeze_in_bubble();
    void flicker_on_last_turn();
    void count_turn();
    void fly(double launch_speed);
    void follow_magnet(const player& hero);
    void follow_vortex(const player& hero);

private:
    int flick_time = 0;
    double fly_spd = 0; ///< The strength of the vortex's pull, 0 to 1.
};

} // namespace vantle
