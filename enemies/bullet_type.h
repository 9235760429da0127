#pragma once

namespace vantle {

enum class bullet_type {
    pistol,
    rebound,    ///< Bounces off walls a few times.
    shield,     ///< Passes through walls and wraps the enemies it meets in a shield.
    ghost,      ///< Passes through walls and cannot be deflected.
    sniper2,    ///< A laser that lunges forward once a turn.
    laser_line, ///< A laser that grows from where it was fired.
    melee,      ///< A blast around its maker; it never moves.
};

/// Bosses' bullets keep moving on every landing while the hero has two moves a turn.
enum class bullet_source { regular, boss };

} // namespace vantle
