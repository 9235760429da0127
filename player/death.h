#pragma once

#include "platform/platform.h"

namespace vantle {

/// The hero's body after a final death. Making it ends the run.
struct player_dead : object<player_dead> {
    int time = 0;
    int shrink_time = 0; ///< Frames spent on the portal.

    void on_create() override;
    void on_frame() override;

private:
    void strike() const;
    void drift_into_portal();
};

/// Takes in the body and the particles, then sends the player back to the castle.
struct death_portal : object<death_portal> {
    int time = 0;
    bool effect_created = false;

    void on_create() override;
    void on_frame() override;

private:
    void flash_shut();
};

} // namespace vantle
