/*
 * Turns the game's counters into store achievements. At a room start `grant_progress_achievements`
 * compares the controller's state with fixed marks and calls `grant` for those met; other code can
 * call `grant` directly. `grant` looks the achievement up in `store_entries` and asks the store
 * before it sets anything, so a repeated grant sets nothing and no record is kept here.
 */
#include "core/achievements.h"

#include "assets.h"
#include "core/game_system.h"
#include "platform/store.h"

namespace vantle {
namespace {

struct store_entry {
    achievement which;
    std::string_view identifier;
};

// An achievement needs a row here: `grant` silently does nothing for one without.
constexpr store_entry store_entries[] = {
    {achievement::world_1_check, "WORLD_1_CHECK"},
    {achievement::world_2_check, "WORLD_2_CHECK"},
    {achievement::world_3_check, "WORLD_3_CHECK"},
    {achievement::died, "DIED"},
    {achievement::all_map, "ALL_MAP"},
    {achievement::two_swords, "TWO_SWORDS"},
    {achievement::three_swords, "THREE_SWORDS"},
    {achievement::two_bubbles, "TWO_BUBBLES"},
    {achievement::three_bubbles, "THREE_BUBBLES"},
    {achievement::enemies_100, "100_ENEMIES"},
    {achievement::enemies_200, "200_ENEMIES"},
    {achievement::miniboss_25, "MINIBOSS_25"},
    {achievement::miniboss_50, "MINIBOSS_50"},
    {achievement::combat_room, "COMBAT_ROOM"},
    {achievement::puzzle_room, "PUZZLE_ROOM"},
    {achievement::parry, "PARRY"},
    {achievement::freeze, "FREEZE"},
    {achievement::freeze_bullet, "FREEZE_BULLET"},
    {achievement::strike_2x, "2X_STRIKE"},
    {achievement::strike_3x, "3X_STRIKE"},
    {achievement::end_game, "END_GAME"},
    {achievement::real_end, "REAL_END"},
};

} // namespace

void grant(achievement earned) {
    for (const auto& [which, identifier] : store_entries)
        if (which == earned && !store::has_achievement(identifier))
            store::set_achievement(identifier);
}

void grant_progress_achievements() {
    const auto& g = game();
    // `world` is still that of the room just left: a world counts once its hub is behind us.
    if (g.world == 2) grant(achievement::world_1_check);
    if (g.world == 3) grant(achievement::world_2_check);
    if (g.world == 4) grant(achievement::world_3_check);
    if (current_room() == room_HUB_HUB && g.runs > 0) grant(achievement::died);
    // The share is a floating-point fraction that may miss 1 by rounding, hence the tolerant
    // compare.
    if (about_equal(g.map_perc_revealed, 1)) grant(achievement::all_map);

    // The hero is not made yet, so these go by what it will be given.
    if (g.max_knifes == 2) grant(achievement::two_swords);
    // The match is exact: a hero who starts with 3 gets this one, not `two_swords` as well.
    if (g.max_knifes == 3) grant(achievement::three_swords);
    if (g.slow_bubbles == 2) grant(achievement::two_bubbles);
    if (g.slow_bubbles == 3) grant(achievement::three_bubbles);

    if (g.minions_defeated >= 100) grant(achievement::enemies_100);
    // Totals use `>=`, so 230 passes both marks, and a count that jumps over a mark between rooms
    // still earns it.
    if (g.minions_defeated >= 200) grant(achievement::enemies_200);
    if (g.minibosses_defeated >= 25) grant(achievement::miniboss_25);
    if (g.minibosses_defeated >= 50) grant(achievement::miniboss_50);
}

} // namespace vantle
