#pragma once

#include "platform/platform.h"

namespace vantle {

struct sword_caught;

/// A ray of light that breaks out of a dying boss, or out of the sinking castle.
struct boss_flash : object<boss_flash> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// The red afterimage of a gliding boss, which gives it its sprite, image and scales.
struct ghost_fade : object<ghost_fade> {
    int time = 0;

    void on_create() override;
    void on_frame() override;
};

/// A pip that falls out of the world boss's health bar.
struct boss_hp_dropping : object<boss_hp_dropping> {
    double rot = 0;

    void on_create() override;
    void on_frame() override;
};

/// The Astronomer dissolving or taking shape, shown while the boss itself is unseen.
struct teleport_effect : object<teleport_effect> {
    void on_frame() override;
    void on_animation_end() override;
};

void show_departure(const instance& from);
void show_arrival(const instance& at);

/// A streak across `target` at a random angle, `length` times the usual.
sword_caught& show_slice(const instance& target, double length);

/// The blood of a killing blow, within `spread` pixels of `target`.
void splash_last_blood(const instance& target, int splashes, int spread);

/// Up to `spread` whole pixels off on each axis.
point scattered(point centre, int spread);

} // namespace vantle
