/*
 * Rolls the camera by a random angle around the one it had at the start, until a timer runs out or
 * the setting is switched off. However the shake ends, on_destroy puts the angle back to 0.
 */
#include "screens/screenshake.h"

#include "core/game_system.h"

namespace vantle {

void shake_screen(int frames) {
    create<screenshake>().duration = frames;
}

void screenshake::on_create() {
    origin_angle = camera().angle;
}

void screenshake::on_frame_begin() {
    // shake_screen sets the duration only after create returns, so the timer is started here and
    // not in on_create.
    if (timer[life_timer] == timer_idle) timer[life_timer] = duration;
}

void screenshake::on_timer(int /*number*/) {
    destroy();
}

void screenshake::on_frame() {
    constexpr double angle_variation = 1.3;
    if (!game().screenshake) {
        destroy();
        return;
    }
    if (time > 1)
        game().camera_angle = origin_angle + random_real(-angle_variation, angle_variation);
    ++time;
}

void screenshake::on_destroy() {
    game().camera_angle = 0;
}

} // namespace vantle
