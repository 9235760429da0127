#pragma once

namespace vantle {

/// How a blow differs from the ordinary one.
struct blow {
    int damage = 1;
    double pitch = 0.8;
    /// Retribution answers a shield with a ring, and anything else with five ghost swords.
    bool from_shield = false;
};

/// There is a hero, alive and not invulnerable.
bool hero_can_be_hurt();

/// Takes hit points, shakes the screen and the HUD, sounds the hit, sets off the upgrades that
/// answer a hit and makes the hero invulnerable. A hit-stop, if wanted, is the caller's to make.
void hurt_hero(const blow& hit = {});

} // namespace vantle
