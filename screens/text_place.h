#pragma once

#include "assets.h"
#include "platform/platform.h"

#include <string_view>

namespace vantle {

/// Where and how a text stands. `at` is the top of its first line.
struct text_place {
    font_id font = font_id::none;
    point at{};
    halign across = halign::centre;
    double wrap_width = 0;
    double line_spacing = 0;

    constexpr text_place moved_to(point anchor) const {
        return {font, anchor, across, wrap_width, line_spacing};
    }

    /// With the font's wide twin where the language needs it.
    text_style style(colour ink = white, double alpha = 1) const;
    /// The area that `text` covers here.
    rect bounds(std::string_view text) const;
    void draw(std::string_view text, colour ink = white, double alpha = 1) const;
    /// Draws the first `characters` of the text, as a typewriter would have it by now.
    void type(std::string_view text, int characters, colour ink = white) const;
};

/// Every place where the screens put a translated text. Those without `at` move with their owner.
namespace places {
inline constexpr text_place intro_page{font_tutorial, {240, 120}, halign::centre, 260, 14};
inline constexpr text_place skip_prompt{font_upgrade, {240, 230}};
inline constexpr text_place start_prompt{font_upgrade, {240, 240}};
inline constexpr text_place credit_line{font_upgrade, {320, 253}, halign::left};
inline constexpr text_place link_label{font_upgrade, {}, halign::left};

inline constexpr text_place popup{font_tutorial, {240, 95}, halign::centre, 225, 12};
inline constexpr text_place shard_popup{font_tutorial, {240, 95}, halign::centre, 230, 12};

inline constexpr text_place dialogue{font_upgrade, {}, halign::centre, 200, 14};
inline constexpr text_place boss_name{font_upgrade, {}, halign::left};
inline constexpr text_place biome_name{font_area_name, {240, 102}};
inline constexpr text_place loading{font_upgrade};
inline constexpr text_place map_action{font_upgrade, {430, 36}};
inline constexpr text_place map_stick_hint{font_upgrade};
inline constexpr text_place aim_assist{font_menu, {398, 242}, halign::left};

// Both stand as far out as the view allows.
inline constexpr text_place description{font_upgrade, {405, 205}, halign::centre, 115, 12};
inline constexpr text_place wide_description{font_upgrade, {150, 19}, halign::left, 250, 12};

inline constexpr text_place menu_row{font_all_support_small};

inline constexpr text_place ending_line{
    font_all_support_small, {120, 180}, halign::centre, 170, 13};
inline constexpr text_place ending_thanks{font_all_support_small, {240, 115}};
inline constexpr text_place ending_outlook{font_all_support_small, {240, 155}};

inline constexpr text_place credits{font_upgrade};
inline constexpr text_place story_line{font_title, {240, 195}, halign::centre, 340, 12};
} // namespace places

} // namespace vantle
