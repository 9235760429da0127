/*
 * Holds four separate objects: a credits panel, a story told in pictures, a charge gauge and a
 * probe that counts instances. The story is driven by a clock that on_draw advances and
 * follow_clock turns into a line, a picture and the moments of unfolding, while on_frame widens
 * the picture again. The probe spreads its search over many frames and gathers its finds until a
 * pass is complete.
 */
#include "screens/shelved.h"

#include "assets.h"
#include "core/game_system.h"
#include "core/text.h"
#include "player/death.h"
#include "screens/inks.h"
#include "screens/layout.h"
#include "screens/shadow.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"

#include <algorithm>
#include <array>
#include <string>

namespace vantle {
namespace {

constexpr int first_timed_line = 3;
// Reaching this line stops the clock and leads to the hub.
constexpr int last_story_line = 14;
/// The picture of each timed line.
constexpr std::array story_pictures{1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4};
/// Moments of the story's clock at which the picture unfolds anew.
constexpr std::array story_unfoldings{1079, 1679, 2279, 2879, 3479, 4079,
                                      4679, 5179, 5879, 6479, 7079, 7679};

constexpr double full_moonstone = 5;

/// The kinds that have instances, in the order of their oldest.
std::vector<const kind*> living_kinds() {
    // Kinds are told apart by address, and the position in this list is what kind_number refers
    // to.
    std::vector<const kind*> kinds;
    for (const auto& each : all<instance>())
        if (std::find(kinds.begin(), kinds.end(), &each.own_kind()) == kinds.end())
            kinds.push_back(&each.own_kind());
    return kinds;
}

} // namespace

void credits_renderer::on_create() {
    depth = interface_depth;
}

void credits_renderer::on_draw() {
    const auto write = [](double top, std::string_view text, colour ink) {
        places::credits.moved_to({240, top}).draw(text, ink);
    };
    fill_rect(pixel_span(120, 5, 360, 260), rgb(30, 24, 38), 0.85);
    int row = text_row::credits_heading;
    write(visible_area.top, get_string_coord(row, 1), ink::amber);
    // Reads the five text rows right after the heading, so these must stay consecutive in the
    // table.
    for (const int top : {35, 75, 115, 155, 205}) write(top, get_string_coord(++row, 1), white);
    for (const int top : {50, 90, 130, 170, 185, 225, 240})
        write(top, "the Vantle team", ink::amber);
}

void story::on_create() {
    sprite = spr_story;
}

void story::on_frame() {
    if (xscale < 1) ease(xscale, 1, 0.1);
}

void story::on_draw() {
    if (line < last_story_line)
        ++clock;
    else
        go_to_room(room_hub);
    if (key_pressed(key::space) || game().gamepad_a) clock = 520 * ++line;
    follow_clock();

    draw_shadow(*this);
    draw_self();
    places::story_line.moved_to({x, places::story_line.at.y}).draw(get_string(line));
}

void story::follow_clock() {
    // From 480 on, a line is due every 600 frames and holds the first 480 of them.
    const int due = (clock - 480) / 600;
    const int into_line = (clock - 480) % 600;
    // The bound on due keeps at() from throwing once the pictures run out. In the last 120 frames
    // of each 600 the line and picture stay as they are.
    if (into_line > 0 && into_line < 480 && due < std::ssize(story_pictures)) {
        line = first_timed_line + due;
        image = story_pictures.at(due);
    }
    // Folds the picture to no width, and on_frame eases it open again. Only an exact match counts,
    // so a jump of the clock can pass over an unfolding.
    if (std::binary_search(story_unfoldings.begin(), story_unfoldings.end(), clock)) xscale = 0;
    if (clock > 8160) go_to_room(room_hub);
}

void hud_moonstone::on_create() {
    sprite = spr_hud_moonstone;
    // Read once, so a later change of the setting does not reach a gauge that already exists.
    visible = game().draw_hud;
}

void hud_moonstone::on_frame() {
    alpha = about_equal(game().slow_cooldown, full_moonstone) ? 1 : 0.4;
}

void hud_moonstone::on_draw() {
    if (exists<player_dead>()) return;
    const double charge = game().slow_cooldown;
    if (is_below(charge, full_moonstone)) {
        draw_sprite(sprite, image, position(), {.alpha = 0.4});
    } else {
        // The ring grows by 0.7 a frame and starts over at 0 once it has reached 18, after 26
        // steps.
        pulse = pulse < 18 ? pulse + 0.7 : 0;
        outline_circle({x + 15, y + 16}, pulse, white, 0.6);
    }
    // Lays the bright part over the dim stone. Each unit of charge uncovers 6.6 pixels from the
    // top: 2.5 gives 16.5, and a full charge of 5 gives 33.
    draw_sprite_part(sprite, image, {0, 0, info(sprite).width, 6.6 * charge}, position(), {});
}

void instance_count_test::on_create() {
    sprite = spr_instance_count_test;
    alpha = 0.1;
}

// A pass takes 169 frames, for kind numbers 0 to 168, however few kinds are alive; numbers past
// the end of the list add nothing. The logged count climbs during a pass, as finds are kept until
// it ends.
void instance_count_test::on_frame() {
    constexpr int last_kind_number = 168;
    const auto kinds = living_kinds();
    if (kind_number < std::ssize(kinds)) {
        for (auto& each : all<instance>())
            if (&each != this && &each.own_kind() == kinds[kind_number] && overlaps(each))
                found.emplace_back(each);
    }
    if (!found.empty()) debug_line(std::to_string(found.size()));
    if (++kind_number <= last_kind_number) return;
    kind_number = 0;
    found.clear();
}

} // namespace vantle
