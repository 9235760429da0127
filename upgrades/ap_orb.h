#pragma once

#include "upgrades/pickup.h"

namespace vantle {

enum class orb_source { minion, boss, big_boss };

/// An orb of slow charge. Its creator sets `direction`.
struct ap_orb : object<ap_orb, pickup> {
    static constexpr int small = 1;
    static constexpr int big = 2;

    int size = small;
    orb_source created_by = orb_source::minion; ///< A world boss's orbs are always big.
    bool touched = false;

    void on_create() override;
    void on_frame() override;
    void on_draw() override;

private:
    void fade_away();
    void give_charge();
    void stretch_away();
    void fit_sprite();
};

/// A probe that no room places at present: it goes at a block, or after a third of a second.
struct orb_dir_target : object<orb_dir_target> {
    int time = 0;

    void on_frame() override;
};

} // namespace vantle
