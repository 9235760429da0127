/*
 * Fixes which row of the text table each screen text is read from, as the first argument of
 * get_string_coord. Nothing here checks the numbers against the table, so a row that moves there
 * has to move here too.
 */
#pragma once

namespace vantle {

/// Rows of the text table that the screens show.
namespace text_row {
inline constexpr int language_name = 0;
inline constexpr int loading = 1;
inline constexpr int phone_store_link = 2;
inline constexpr int social_link = 3;
inline constexpr int aim_assist_on = 8;
inline constexpr int aim_assist_off = 9;
inline constexpr int start_prompt = 17;
// Four rows fit before first_bonus, 86 to 89, so the third shard, slow, is row 86 + 2 = 88.
inline constexpr int first_shard = 86; ///< Hit points, jump, slow, sword...
inline constexpr int first_bonus = 90; ///< ...and again.
inline constexpr int first_boss_name = 94;
inline constexpr int minibosses_cleared = 98;
inline constexpr int map_tutorial = 101;
inline constexpr int reward_room = 102;
inline constexpr int first_intro_page = 103;
inline constexpr int screen_shake = 109;
inline constexpr int on = 110;
inline constexpr int off = 111;
inline constexpr int language = 117;
inline constexpr int skip_prompt = 120;
inline constexpr int travel = 121;
inline constexpr int back = 122;
inline constexpr int move_on_map = 123;
inline constexpr int quit = 124;
inline constexpr int back_to_title = 125;
inline constexpr int back_to_castle = 126;
inline constexpr int resume = 127;
inline constexpr int music_volume = 128;
inline constexpr int effects_volume = 129;
inline constexpr int options = 132;
inline constexpr int first_world_name = 134;
inline constexpr int first_dialogue_line = 140;
// With the heading at 163 the roles take rows 164 to 168, which leaves 169 and 170 before
// first_ending_line.
inline constexpr int credits_heading = 163; ///< The five roles follow it.
inline constexpr int first_ending_line = 171;
inline constexpr int true_ending_outlook = 182;
inline constexpr int ending_thanks = 183;
inline constexpr int first_ending_outlook = 184;
} // namespace text_row

} // namespace vantle
