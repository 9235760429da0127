#include "player/control_target.h"
#include "player/hook_next.h"
#include "player/joystick_point_float.h"
#include "player/player.h"
#include "player/tutorial_orb.h"
#include "rooms/castle_pillar.h"
#include "rooms/solid.h"
#include "screens/layout.h"
#include "tests/support/backcloth.h"
#include "tests/support/game_test.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vantle {
namespace {

/// Behind the castle, and in front of the night.
constexpr int depth_behind_castle = 200;

struct castle_look : game_test {
    /// How much of a sheet behind the castle shows at each pixel of `area`, from 0 where something
    /// hides it to 255 where nothing stands in front of it.
    std::vector<int> showing_through(const rect& area) {
        remove_layer("Effect_1"); // It would posterise the blend away.
        auto& cloth = create<backcloth>({}, depth_behind_castle);
        cloth.fill = white;
        const bitmap lit = draw();
        cloth.fill = black;
        const bitmap dark = draw();
        cloth.destroy();
        std::vector<int> shown;
        for (int y = 0; y < screen_height; ++y)
            for (int x = 0; x < screen_width; ++x)
                if (area.contains({x + visible_area.left, y + visible_area.top}))
                    shown.push_back(static_cast<int>(lit.row(y)[x] & 0xff) -
                                    static_cast<int>(dark.row(y)[x] & 0xff));
        return shown;
    }

    static castle_pillar& middle_tower() {
        for (auto& tower : all<castle_pillar>())
            if (tower.is_middle) return tower;
        throw std::logic_error("the castle has no middle tower");
    }
    static void take_the_towers_away() {
        for (auto& tower : all<castle_pillar>()) tower.sprite = sprite_id::none;
    }

    /// The width and height of the pixels under the middle tower where less than `seen` of the
    /// sheet shows, and how much shows at each.
    struct rock_print {
        int width = 0;
        int height = 0;
        std::vector<int> shown;
    };
    rock_print rock(int seen) {
        // Room enough for the rock at its full size.
        const point at = middle_tower().position() + point{8, 0};
        const rect around{at.x - 180, at.y - 5, at.x + 165, at.y + 115};
        const auto shown = showing_through(around);
        const int columns = static_cast<int>(around.width());
        rock_print found;
        int left = columns, right = -1, top = screen_height, bottom = -1;
        for (int i = 0; i < std::ssize(shown); ++i) {
            if (shown[i] >= seen) continue;
            left = std::min(left, i % columns);
            right = std::max(right, i % columns);
            top = std::min(top, i / columns);
            bottom = std::max(bottom, i / columns);
            found.shown.push_back(shown[i]);
        }
        found.width = right - left + 1;
        found.height = bottom - top + 1;
        return found;
    }
};

TEST_F(castle_look, the_night_shows_through_every_tower_of_the_castle_hub) {
    enter(room_HUB_HUB);
    run(400);
    // Between the floating blocks, where the towers stand in front of one another.
    const auto shown = showing_through({200, 120, 300, 160});
    // Each tower lets 40 of every hundred through: behind none to three of them, so much shows.
    constexpr std::array through{255, 102, 41, 16};
    for (const int seen : shown) {
        const bool one_of_them =
            std::ranges::any_of(through, [seen](int each) { return std::abs(seen - each) <= 2; });
        ASSERT_TRUE(one_of_them) << "a tower hides the night behind it: " << seen
                                 << " of 255 shows";
    }
    EXPECT_GT(std::ranges::count_if(shown, [](int seen) { return seen < 250; }), 2000);
}

TEST_F(castle_look, the_castle_hub_floats_on_the_storys_rock_at_half_its_size_and_dim) {
    enter(room_intro_intro);
    run(2950); // until the castle has risen into view
    take_the_towers_away();
    const rock_print story = rock(150); // A veil lies over the whole story.
    ASSERT_GT(story.width, 300);

    enter(room_HUB_HUB);
    run(400);
    take_the_towers_away();
    // Nothing else stands in front of it.
    destroy_all<solid>();
    destroy_all<player>();
    destroy_all<control_target>();
    destroy_all<joystick_point_float>();
    destroy_all<hook_next>();
    for (auto& orb : all<tutorial_orb>()) orb.visible = false;
    const rock_print hub = rock(250);
    EXPECT_NEAR(hub.width, story.width / 2.0, 1);
    EXPECT_NEAR(hub.height, story.height / 2.0, 1);
    for (const int seen : hub.shown) ASSERT_NEAR(seen, 102, 2) << "the rock hides the night";
}

} // namespace
} // namespace vantle
