#pragma once

#include "platform/platform.h"

namespace vantle {

/// An unseen mark where one side's lines of the final dialogue stand.
struct speaker_anchor : object<speaker_anchor> {
    /// The step from the middle of the room toward its side; none keeps it where it was made.
    point toward;

    void on_frame() override;
};

/// Where the last boss's lines stand: on the side that the hero is heading for.
struct player_speaker_render : object<player_speaker_render, speaker_anchor> {
    void on_create() override;
};

/// Where the hero's lines stand: on the side of the door.
struct speaker_render : object<speaker_render, speaker_anchor> {
    void on_create() override;
};

} // namespace vantle
