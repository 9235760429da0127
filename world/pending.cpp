/*
 * Defines a set of world functions whose bodies are empty, so that a call to one of them changes
 * no state, and a `current_room_resolved` that answers false whatever the map holds.
 */
#include "world/bat_transition.h"
#include "world/door_placement.h"
#include "world/map_player.h"
#include "world/map_travel.h"
#include "world/portal_particles.h"
#include "world/world_setup.h"

namespace vantle {

bool current_room_resolved() {
    return false;
}
void destroy_world_map() {}
void release_bats(int, swarm_area) {}
void burst_portal(double, double, double) {}
void set_up_world() {}
void watch_generation() {}
void update_revealed_share() {}
void hand_over_reveals() {}
void fill_special_room_lists() {}
void begin_world_frame() {}
void reset_door_placement() {}
void shuffle_door_candidates() {}
void warp_on_world() {}
void count_down_map_locks() {}
void hold_map_on_arrival() {}
void travel_to_chosen_room() {}

} // namespace vantle
