#include "player/slowmotion.h"

namespace vantle {
namespace {

constexpr int end_timer = 0;
/// A rate this low means that another hit-stop is in force, and that one has its way.
constexpr int stopped_rate = 10;

} // namespace

void slowmotion::on_frame() {
    // Counted from the first slowed frame, so the length does not depend on the phase that made it.
    if (timer[end_timer] == timer_idle) timer[end_timer] = duration;
    if (frame_rate() > stopped_rate) set_frame_rate(rm_speed);
}

void slowmotion::on_timer(int /*number*/) {
    destroy();
}

void slowmotion::on_destroy() {
    set_frame_rate(normal_frame_rate);
}

void hit_stop(int frames, int rate) {
    auto& stop = create<slowmotion>();
    stop.duration = frames;
    stop.rm_speed = rate;
}

} // namespace vantle
