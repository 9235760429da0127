// A cell's icon on the map, and the scenery that it gives its room.

#include "assets.h"
#include "core/game_system.h"
#include "rooms/background.h"
#include "rooms/decorations.h"
#include "world/map_cell.h"
#include "world/map_grid.h"
#include "world/map_player.h"
#include "world/room_pools.h"

namespace vantle {
namespace {

constexpr int same_icon = -1;
constexpr int hub_icon = 9;
/// By `room_kind`, then by `cell_status`.
constexpr std::array<std::array<int, 4>, 5> icons{{
    {2, 1, 0, 7},
    {2, 12, 0, 12},
    {same_icon, 4, same_icon, 13},
    {same_icon, 5, same_icon, 8},
    {2, 10, same_icon, 11},
}};

/// The small map shows this far from its centre: five cells by five.
constexpr double small_map_reach = 24;

constexpr point blocker_place{240, 150};

struct world1_piece_rule {
    int shown_one_in = 1;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int yscale = 1;
};
/// Two trees stand below the room and two hang above it.
constexpr std::array<world1_piece_rule, 4> world1_pieces{{
    {2, 59, 128, 270, 390, 1},
    {3, 300, 458, 270, 390, 1},
    {3, 400, 458, -100, -50, -1},
    {3, 30, 90, -100, -50, -1},
}};
constexpr int first_piece_time = 100;

} // namespace

void map_cell::roll_look() {
    background_img_index = random_int(0, 44);
    background_xscale = pick({-1, 1});
    int last_image = 44;
    for (auto& blocker : blockers) {
        blocker = {blocker_place, random_int(0, last_image), pick({-1, 1}), pick({-1, 1})};
        last_image += 11;
    }
    for (std::size_t n = 0; n < world1_pieces.size(); ++n) {
        const auto& rule = world1_pieces[n];
        if (!one_in(rule.shown_one_in)) continue;
        const point at{random_int(rule.left, rule.right), random_int(rule.top, rule.bottom)};
        world1_midbg[n] = {at, random_int(0, 9), 1, rule.yscale};
    }
}

/// The grid has not slid yet, so after a door it is the room just left that dresses the new one.
void map_cell::on_room_start() {
    const auto* marker = first<map_player>();
    if (!marker || marker->actual_room.get() != this || current_room() == room_logo) return;
    for (const auto& look : std::span{blockers}.first(game().world == 3 ? 3 : blockers.size())) {
        auto& blocker = create<mid_asset_blocker>(look.at, depth);
        blocker.image = look.image;
        blocker.xscale = look.xscale;
        blocker.yscale = look.yscale;
    }
}

void map_cell::plant_world1_scenery() const {
    auto& g = game();
    if (g.world != 1 || start != map_centre) return;
    const int wait = g.room_time - first_piece_time;
    if (wait < 0 || wait % 2 != 0 || wait / 2 >= std::ssize(world1_midbg)) return;

    if (const auto& look = world1_midbg[wait / 2]) {
        auto& piece = create<in_between_scenary>(look->at, depth);
        piece.sprite = spr_area_1_inbetween;
        piece.image = look->image;
        piece.yscale = look->yscale;
    }
    // Everything later in a room of this world comes four frames early.
    ++g.room_time;
}

void map_cell::choose_icon() {
    const int icon = room_ref && is_hub_layout(*room_ref)
                         ? hub_icon
                         : icons[static_cast<int>(room_type)][static_cast<int>(status)];
    if (icon != same_icon) image = icon;
}

/// Two cells with the same room spin, and so do two without one; one without a room stands askew.
/// Puzzle rooms may repeat, and an ordinary room once the pool has run dry.
void map_cell::mark_duplicates() {
    constexpr int redraw_time = 65;
    constexpr int redraws_after = 390;
    const bool may_redraw = (room_type == room_kind::normal || room_type == room_kind::big_boss) &&
                            game().room_time > redraws_after;
    for (auto& other : all<map_cell>()) {
        if (&other == this || other.room_ref != room_ref) continue;
        other.angle -= 30;
        if (!may_redraw || other.life_time != redraw_time) continue;
        other.angle = 45;
        debug_line("SALA REPETIDA");
        other.room_ref = draw_room(game().normal_rooms);
    }
    if (!room_ref) angle = 45;
}

void map_cell::take_place_on_screen() {
    const auto& g = game();
    big_map = g.map_toggle;
    move_to(big_map ? start + big_map_shift : start);

    const point out = start - map_centre;
    if (!big_map && std::max(std::abs(out.x), std::abs(out.y)) > small_map_reach)
        visible = false;
    else if (big_map || status != cell_status::unvisited)
        visible = true;
    if (g.dead_time > 0 || !g.draw_hud) visible = false;
}

} // namespace vantle
