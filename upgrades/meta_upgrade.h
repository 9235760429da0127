#pragma once

#include "platform/platform.h"

namespace vantle {

/// In the order of the images of `spr_meta_upgrade`.
enum class shard_kind { hp, jump, knife, slow };

/// A shard, the lasting reward of a puzzle or combat room. The hero takes it by resting on it.
struct meta_upgrade : object<meta_upgrade> {
    shard_kind shard_type = shard_kind::hp;
    int time = 0;
    int destroy_time = 0; ///< Frames since the hero began to take it.

    void on_create() override;
    void on_frame() override;
    void on_destroy() override;

private:
    void sparkle() const;
    void bob();
    void yield_to_resting_hero();

    bool last_dir = false;      ///< It is on the low side of its bob.
    bool sys_destroyed = false; ///< It goes without giving anything.
};

/// One ray of a shard's sparkle.
struct meta_upg_particle : object<meta_upg_particle> {
    double dec_speed = 0;

    void on_create() override;
    void on_frame() override;
};

} // namespace vantle
