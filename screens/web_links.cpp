/*
 * Runs the link buttons of the title screen. Each kind passes its picture, address and wait to
 * set_up when it is created; the shared frame and draw code then slides it in, opens the page and
 * asks the kind for its label.
 */
#include "screens/web_links.h"

#include "assets.h"
#include "core/text.h"
#include "screens/build_settings.h"
#include "screens/mouse_title.h"
#include "screens/text_place.h"
#include "screens/text_rows.h"

namespace vantle {
namespace {

constexpr double x_target = 18;
constexpr double label_distance = 38;

} // namespace

void web_link::set_up(sprite_id picture, std::string_view link, double shortest_wait,
                      bool offered) {
    sprite = picture;
    address = link;
    // A shortest wait of 240 sets the timer between 240 and 290, so buttons with equal waits need
    // not slide in together.
    timer[wait_timer] = random_real(shortest_wait, shortest_wait + 50);
    if (!offered || build_settings::site == build_settings::publisher::newgrounds) destroy();
}

void web_link::on_frame() {
    count_settled_touch();
    const bool pointed_at = overlapping<mouse_title>();
    // The touch has to be counted before this test, because tapped() holds only while the count is
    // exactly 1.
    if ((pointed_at && mouse_pressed(mouse_button::left)) || tapped()) open_link(address);
    image = pointed_at ? 1 : 0;
    if (timer[wait_timer] < 1) ease(x, x_target, 0.1);
}

void web_link::on_draw() {
    draw_self();
    const bool pointed_at = overlapping<mouse_title>();
    // The offset eases back while the label is hidden, so that a later hover can slide it out
    // again.
    ease(text_offset, pointed_at ? label_distance : 0, 0.3);
    if (pointed_at) places::link_label.moved_to({x + text_offset, y + 14}).draw(label());
}

void discord::on_create() {
    set_up(spr_discord, build_settings::chat_address, 240, true);
}

std::string_view discord::label() const {
    return "JOIN THE DISCORD";
}

void twitter::on_create() {
    set_up(spr_twitter, build_settings::social_address, 240, build_settings::show_socials);
}

std::string_view twitter::label() const {
    return get_string_coord(text_row::social_link, 1);
}

void steam::on_create() {
    set_up(spr_phone_store, build_settings::phone_store_address, 180, build_settings::show_socials);
}

std::string_view steam::label() const {
    return get_string_coord(text_row::phone_store_link, 1);
}

} // namespace vantle
