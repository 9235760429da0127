#pragma once

#include "platform/platform.h"

namespace vantle {

enum class sword_type { normal, glass, ghost };

/// A sword in flight. It moves only just after the throw and during landings.
struct knife : object<knife> {
    sword_type type = sword_type::normal;
    bool slow = false;

    /// Ends the flight against something it has struck and leaves a lying sword in its place,
    /// which under the ping-pong upgrade waits only `ping_pong_turns`.
    void drop(int ping_pong_turns = 0);
};

/// The unseen bar along a flying sword's path. Enemies keep out of it.
struct knife_predict : object<knife_predict> {};

/// Sends ghost swords up from the hero's surface, each within `spread` degrees of straight up.
void release_ghost_swords(int count, int spread);

} // namespace vantle
