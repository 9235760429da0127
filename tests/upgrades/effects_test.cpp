// Every upgrade and curse against the running game: one scene is played without it and with it.

#include "bosses/big_boss.h"
#include "bosses/boss_object.h"
#include "bosses/boss_parent.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "enemies/shield.h"
#include "player/hook_next.h"
#include "player/knife.h"
#include "player/knife_get.h"
#include "player/slow_collider.h"
#include "tests/upgrades/upgrade_test.h"
#include "upgrades/ap_orb.h"
#include "upgrades/catalogue.h"
#include "upgrades/health.h"
#include "upgrades/upgrade_get.h"
#include "world/map_cell.h"
#include "world/map_player.h"

namespace vantle {
namespace {

// Gives the tests a way to play one scene twice, and the small pieces from which scenes are made.
// A scene sets up its objects, runs some frames or turns and returns one number; compare plays it
// in a fresh game without the upgrade and in another with it. What a scene needs from the world
// must therefore be made inside it, as nothing carries over from one play to the next.
struct upgrade_effect : upgrade_test {
    using scene = std::function<double()>;
    // Truth values and counts are stored as numbers too, so false is 0 and true is 1, and one
    // macro can check them all.
    struct outcome {
        double without;
        double with;
    };

    /// What `measure` finds in the hall without the upgrade, and with it.
    outcome compare(upgrade_key key, const scene& measure) {
        return compare(key, measure, [this] { enter_hall(); });
    }
    outcome compare(upgrade_key key, const scene& measure, const std::function<void()>& arrive) {
        // Both plays begin with an emptied save folder and the same default seed, which leaves the
        // upgrade as the difference. It is taken after the arrival, so a scene about something
        // worked out on entering a room has to enter once more itself.
        const auto play_scene = [&](bool upgraded) {
            start_afresh();
            arrive();
            if (upgraded) take(key);
            return measure();
        };
        // The plain play goes first, so the game still running after compare is the upgraded one.
        // Several tests go on to read its state.
        const double without = play_scene(false);
        return {without, play_scene(true)};
    }
    // For upgrades that act on the map or at the start of a fight, which need a generated world
    // instead of the hall.
    outcome compare_in_world(upgrade_key key, const scene& measure) {
        return compare(key, measure, [this] { enter_world(); });
    }

    /// An enemy that never wakes, so that it stays where the scene needs it.
    enemy& dummy(point at) {
        // Waking is counted in turns, and 99 is more than the scenes here play.
        auto& foe = create<enemy>(at);
        foe.enemy_type = enemy_kind::normal;
        foe.wake_up_max = 99;
        run(20);
        return foe;
    }
    // Headings are in degrees, with 0 to the right, 90 up and 180 to the left. No frame is run
    // here, so the caller can still change the shot before it moves.
    bullet& shot_at(point at, double heading) {
        auto& shot = create<bullet>(at);
        shot.type = bullet_type::pistol;
        shot.angle = shot.direction = heading;
        return shot;
    }
    /// Shoots the hero point-blank and gives the hit points lost.
    int shoot_hero(int frames = 12) {
        // The shot starts 10 to the right of the hero and flies left. The hit points are read
        // before it exists, so the result is the loss from this shot alone, or 0 if it was
        // stopped.
        const int before = game().player_hp;
        shot_at(hero().position() + point{10, 0}, 180);
        run(frames);
        return before - game().player_hp;
    }
    /// How far a shot gets in its launch and one turn.
    double shot_travel() {
        // The shot must outlive the forty frames and the turn, as its position is read at the end.
        // Taking off the starting 90 leaves the distance flown.
        const handle<bullet> shot = shot_at({90, 160}, 0);
        run(40);
        pass_turns();
        return shot->x - 90;
    }
    // Makes the bubble directly, without the button or any charge, and gives it 90 frames before
    // the scene goes on.
    void raise_bubble() {
        create<slow_collider>(hero().position());
        run(90);
    }
    /// The turns that pass, by throws or landings, until `over`.
    int turns_until(const std::function<bool()>& over) {
        // The question is asked before each turn, so 0 means that it was over at once. A result of
        // 20 means that the limit was reached, not that it ended on that turn.
        int turns = 0;
        for (; turns < 20 && !over(); ++turns) pass_turns();
        return turns;
    }
    // The hero's hands are emptied and a sword is laid at x = 110. It counts as returning once it
    // has a move time or has already passed x = 120, so a quick return is noticed as well.
    int turns_until_sword_returns() {
        hero().knifes = 0;
        const handle<knife_get> sword = create<knife_get>({110, 160});
        run(60);
        return turns_until([&] { return sword->move_time > 0 || sword->x > 120; });
    }
    int bubble_turns() {
        // Each round is one throw straight up, and the hero is handed a sword first so that there
        // is one to throw. The count stops when the bubble closes or is gone, or at 12 if it stays
        // open.
        raise_bubble();
        const handle<slow_collider> bubble = first<slow_collider>();
        int turns = 0;
        for (; turns < 12 && bubble && !bubble->closing; ++turns) {
            hero().knifes = 1;
            throw_sword(90);
        }
        return turns;
    }
    // Sets a combo as if the kills had just happened, with 360 frames to go, then runs two frames
    // so that upgrades depending on it can respond.
    void hold_combo(int kills) {
        game().combo_counter = kills;
        game().combo_timer = 360;
        run(2);
    }
    // With its launch timer idle the orb stays where it is put, and its distance from the hero is
    // the one the scene chose.
    handle<ap_orb> resting_orb(point at) {
        auto& orb = create<ap_orb>(at);
        orb.size = ap_orb::small;
        orb.timer[pickup::launch_timer] = timer_idle;
        return orb;
    }
    // The share of cells, of one kind or of all, whose status is no longer unvisited: 3 shown of
    // 12 give 0.25. At least one cell must match, as 0 of 0 is not a number and passes no
    // comparison.
    static double revealed(std::optional<room_kind> kind = {}) {
        int shown = 0;
        int cells = 0;
        for (const auto& cell : all<map_cell>()) {
            if (kind && cell.room_type != kind) continue;
            ++cells;
            shown += cell.status != cell_status::unvisited;
        }
        return static_cast<double>(shown) / cells;
    }
    // Sets the world and the list of bosses by hand, so that both plays meet the boss under the
    // same conditions, and reads its hit points after 700 frames, when the wounds have been dealt.
    template <class Boss>
    double starting_hp() {
        game().world = 1;
        game().boss_list = {0};
        game().room_time = 0; // The wounds come at set moments of the room.
        const handle<Boss> foe = create<Boss>({130, 160});
        run(700);
        return foe->hp;
    }
};

#define EXPECT_CHANGE(result, from, to)                                                            \
    do {                                                                                           \
        const outcome seen = (result);                                                             \
        EXPECT_NEAR(seen.without, (from), 0.01);                                                   \
        EXPECT_NEAR(seen.with, (to), 0.01);                                                        \
    } while (false)

TEST_F(upgrade_effect, sword_upgrades_change_how_a_sword_flies_and_returns) {
    // Two enemies stand 30 apart in the line of the throw. An ordinary sword stops at the first,
    // so one kill becomes two.
    const scene kills_in_a_row = [this] {
        dummy({275, 190});
        dummy({305, 190});
        throw_sword(0);
        pass_turns();
        return 2 - count<enemy>();
    };
    EXPECT_CHANGE(compare(upgrade_key::pierce_knife, kills_in_a_row), 1, 2);

    const scene turns_in_flight = [this] {
        throw_sword(180);
        return turns_until([] { return !exists<knife>(); });
    };
    EXPECT_CHANGE(compare(upgrade_key::sword_fly_max, turns_in_flight), 1, 2);

    const scene wait = [this] { return turns_until_sword_returns(); };
    EXPECT_CHANGE(compare(upgrade_key::sword_fly_return, wait), 7, 5);
    EXPECT_CHANGE(compare(upgrade_key::ping_pong, wait), 7, 1);

    // The sword lies 26 away, too far to be picked up without the upgrade.
    const scene picked_up_from_afar = [this] {
        hero().knifes = 0;
        create<knife_get>(floor_spot + point{26, 0});
        run(10);
        return hero().knifes;
    };
    EXPECT_CHANGE(compare(upgrade_key::magnet_knife, picked_up_from_afar), 0, 1);

    // With no turns left to wait, the sword is due back at the next landing, and the enemy stands
    // 30 to the right of where it lies.
    const scene kills_on_the_way_back = [this] {
        dummy({180, 190});
        hero().knifes = 0;
        create<knife_get>({150, 190}).turns_to_fly = 0;
        land_on(floor_spot);
        return 1 - count<enemy>();
    };
    EXPECT_CHANGE(compare(upgrade_key::sword_boomerang, kills_on_the_way_back), 0, 1);

    // The throw starts inside the bubble. The sword gets more than 40 away in that time only if
    // the bubble does not slow it.
    const scene leaves_the_bubble = [this] {
        raise_bubble();
        throw_sword(0);
        return first<knife>()->x > floor_spot.x + 40;
    };
    EXPECT_CHANGE(compare(upgrade_key::sword_slow_affected, leaves_the_bubble), false, true);

    // A throw normally lets time pass, so the shot moves on by more than 3. With the upgrade it
    // does not, which is why true turns to false here. The 90 frames beforehand keep the launch of
    // the shot out of the measurement.
    const scene throw_moves_a_shot = [this] {
        const handle<bullet> shot = shot_at({90, 140}, 0);
        run(90);
        const double before = shot->x;
        throw_sword(90);
        return shot->x > before + 3;
    };
    EXPECT_CHANGE(compare(upgrade_key::free_throw, throw_moves_a_shot), true, false);
}

TEST_F(upgrade_effect, a_shield_stops_a_sword_and_its_hurt_is_answered_with_a_ring) {
    const auto throw_at_shield = [this] {
        create<shield>(floor_spot + point{45, 0}).set_scale(1);
        throw_sword(0);
        EXPECT_FALSE(exists<shield>());
    };
    // The comma plays the event and then returns what is left of it; many scenes below are written
    // this way.
    const scene flies_on = [&] { return throw_at_shield(), exists<knife>(); };
    EXPECT_CHANGE(compare(upgrade_key::pierce_knife, flies_on), false, true);
    const scene wait = [&] {
        throw_at_shield();
        const auto* lying = first<knife_get>();
        // The -1 tells a sword that is not lying anywhere from one with 0 turns to wait, which is
        // the result expected with ping_pong.
        return lying ? lying->turns_to_fly : -1;
    };
    EXPECT_CHANGE(compare(upgrade_key::ping_pong, wait), 7, 0);

    const scene kills = [this] {
        dummy(floor_spot + point{30, 0});
        // The shield is put on the hero's own spot, so they touch at once. Three frames later no
        // sword may be out yet, with or without the upgrade; the answer must come within the 80
        // frames that follow.
        create<shield>(floor_spot).set_scale(1);
        run(3);
        EXPECT_FALSE(exists<knife>());
        run(80);
        return 1 - count<enemy>();
    };
    EXPECT_CHANGE(compare(upgrade_key::retribution, kills), 0, 1);
}

TEST_F(upgrade_effect, a_glass_sword_is_a_second_sword_until_its_third_wall) {
    enter_hall();
    game().glass_sword_uses = 2; // Left over from a run that ended with a cracked one.
    take(upgrade_key::glass_sword);
    // The second sword is handed out on entering a room, so the hall is entered again after the
    // upgrade is taken.
    enter_hall();
    EXPECT_EQ(hero().knifes, 2);
    for (int wall = 1; wall <= 3; ++wall) {
        // Asked before each throw, so the maximum must still be 2 after the second wall and drop
        // to 1 after the third.
        EXPECT_EQ(game().max_knifes, 2);
        hero().knifes = 1;
        throw_sword(90);
        // Removing the fallen sword keeps it from coming back to the hero and upsetting the next
        // round.
        destroy_all<knife_get>();
    }
    EXPECT_EQ(game().max_knifes, 1);
}

TEST_F(upgrade_effect, jump_upgrades_lengthen_the_jump_only_when_they_say) {
    const scene range = [this] { return hero().max_hook_distance; };
    const auto range_after = [&](const std::function<void()>& event) -> scene {
        // Captures by value because the scene is played after range_after has returned; a
        // reference to `event` would by then point at nothing.
        return [=] { return event(), range(); };
    };
    EXPECT_CHANGE(compare(upgrade_key::jump_range_up, range), 95, 110);
    EXPECT_CHANGE(compare(upgrade_key::max_jump_less, range), 95, 195);
    // These three depend on a condition. Taking them must change nothing by itself, so the longer
    // ranges below can be put down to the event.
    for (const auto key :
         {upgrade_key::no_sword_jump, upgrade_key::combo_jump, upgrade_key::jump_max_slow})
        EXPECT_CHANGE(compare(key, range), 95, 95);
    EXPECT_CHANGE(compare(upgrade_key::no_sword_jump, range_after([this] { throw_sword(90); })), 95,
                  115);
    EXPECT_CHANGE(compare(upgrade_key::combo_jump, range_after([this] { hold_combo(3); })), 95,
                  130);
    EXPECT_CHANGE(compare(upgrade_key::jump_max_slow, range_after([this] { raise_bubble(); })), 95,
                  195);

    // Landing at x = 330 makes the hero look for new spots, and the one sought is 60 further along
    // the same floor.
    const scene spot_along_the_floor = [this] {
        land_on(ceiling_spot);
        land_on({330, 190});
        return at_point<hook_next>({390, 190}) != nullptr;
    };
    EXPECT_CHANGE(compare(upgrade_key::side_jump, spot_along_the_floor), false, true);
}

TEST_F(upgrade_effect, the_long_jump_curse_takes_landing_spots_away_in_a_fight) {
    // The curse is present in both counts, and the enemy is what differs. This is why compare,
    // which varies the upgrade, is not used.
    const auto spots = [this](bool in_fight) {
        start_afresh();
        enter_hall();
        take(upgrade_key::max_jump_less);
        if (in_fight) dummy({90, 190});
        pass_turns();
        return count<hook_next>();
    };
    const int calm = spots(false);
    // Between 1 and 6 spots must go: no loss would mean that the curse does nothing, and a larger
    // one that it takes too many.
    EXPECT_TRUE(in_range(calm - spots(true), 1, 6));
}

TEST_F(upgrade_effect, enemies_get_fewer_turns) {
    // An enemy that never wakes keeps counting its turns, so the rise of wake_up over four of the
    // hero's turns shows how many it was given.
    const auto enemy_turns_in_four = [this](int hp) -> scene {
        return [=, this] {
            game().player_hp = hp;
            const handle<enemy> foe = dummy({90, 190});
            const int before = foe->wake_up;
            pass_turns(4);
            return foe->wake_up - before;
        };
    };
    // The hero's hit points are the condition: at 4 nothing changes, at 3 the enemy gets half its
    // turns.
    EXPECT_CHANGE(compare(upgrade_key::berserker, enemy_turns_in_four(4)), 4, 4);
    EXPECT_CHANGE(compare(upgrade_key::berserker, enemy_turns_in_four(3)), 4, 2);
    EXPECT_CHANGE(compare(upgrade_key::curse_half_hp, enemy_turns_in_four(4)), 4, 2);

    const scene turns_asleep = [this] {
        // Not a dummy, since this enemy has to wake up: after 1 turn normally and after 4 with the
        // upgrade.
        const handle<enemy> foe = create<enemy>({90, 190});
        foe->enemy_type = enemy_kind::normal;
        return turns_until([&] { return foe->awake(); });
    };
    EXPECT_CHANGE(compare(upgrade_key::wake_up, turns_asleep), 1, 4);
}

TEST_F(upgrade_effect, a_hit_on_the_hero_is_answered) {
    // The protection after a hit is counted in turns, so passing them until it reaches 0 measures
    // its length.
    const scene safe_turns = [this] {
        shoot_hero();
        return turns_until([this] { return hero().iframe == 0; });
    };
    EXPECT_CHANGE(compare(upgrade_key::iframe_max, safe_turns), 2, 4);
    EXPECT_CHANGE(
        compare(upgrade_key::retribution, [this] { return shoot_hero(5), count<knife>(); }), 0, 5);
    // No bubble is made by the scene itself, so any that is found came from the hit.
    const scene bubbles = [this] { return shoot_hero(), count<slow_collider>(); };
    EXPECT_CHANGE(compare(upgrade_key::damage_slow_bubble, bubbles), 0, 1);
    const scene damage_in_bubble = [this] { return raise_bubble(), shoot_hero(); };
    EXPECT_CHANGE(compare(upgrade_key::invincible_slow, damage_in_bubble), 1, 0);
}

TEST_F(upgrade_effect, shots_are_deflected) {
    const auto damage_with_charge = [this](int charge) -> scene {
        return [=, this] {
            game().slow_cooldown = charge;
            return shoot_hero();
        };
    };
    // One point short of the price the shot still hurts. With 10 it is stopped.
    EXPECT_CHANGE(compare(upgrade_key::bullet_deflect, damage_with_charge(9)), 1, 1);
    EXPECT_CHANGE(compare(upgrade_key::bullet_deflect, damage_with_charge(10)), 1, 0);
    // Read from the upgraded play, which ran last: the deflection has used up all 10 points.
    EXPECT_EQ(game().slow_cooldown, 0);

    // The parry brings its own bullet_deflect and the charge for it, so both plays parry and the
    // compared upgrade shows just what it adds.
    const auto parry = [this] {
        take(upgrade_key::bullet_deflect);
        game().slow_cooldown = 10;
        shoot_hero();
    };
    EXPECT_CHANGE(compare(upgrade_key::parry_iframe, [&] { return parry(), hero().iframe; }), 0, 2);

    const scene turns_a_bystander = [&] {
        // A second shot, 16 above the hero and flying away, that cannot hit by itself. If it
        // turns, the parry did it.
        const handle<bullet> bystander = shot_at(floor_spot + point{0, -16}, 90);
        bystander->timer[bullet::launch_window] = timer_idle;
        parry();
        return bystander && bystander->deflected;
    };
    EXPECT_CHANGE(compare(upgrade_key::parry_2, turns_a_bystander), false, true);

    // The shot is marked as deflected by hand, so it kills the enemy 10 away with no parry. The
    // enemy's create_orb of 3 matches the charge expected with deflect_refill.
    const auto kill_by_shot = [this] {
        dummy({130, 190}).create_orb = 3;
        shot_at({120, 190}, 0).deflected = true;
        run(60);
        EXPECT_FALSE(exists<enemy>());
    };
    EXPECT_CHANGE(
        compare(upgrade_key::bullet_pierce, [&] { return kill_by_shot(), count<bullet>(); }), 0, 1);
    const scene charge = [&] { return kill_by_shot(), game().slow_cooldown; };
    EXPECT_CHANGE(compare(upgrade_key::deflect_refill, charge), 0, 3);
}

TEST_F(upgrade_effect, shots_are_slowed) {
    // The event happens in both plays, so the upgrade alone can make the difference. The margin of
    // 3 keeps a tiny deviation from passing as slower, and the printed number tells which upgrade
    // failed.
    const auto expect_slower = [this](upgrade_key key, const std::function<void()>& event) {
        const auto travel = compare(key, [&] { return event(), shot_travel(); });
        EXPECT_LT(travel.with, travel.without - 3) << static_cast<int>(key);
    };
    expect_slower(upgrade_key::slow_bullets, [] {});
    expect_slower(upgrade_key::combo_bullet_slow, [this] { hold_combo(3); });
    expect_slower(upgrade_key::no_sword_bullets_slow, [this] { hero().knifes = 0; });
}

TEST_F(upgrade_effect, bubbles_grow_last_and_turn_shots) {
    const scene width = [this] { return raise_bubble(), first<slow_collider>()->box().width(); };
    const auto widths = compare(upgrade_key::slow_bubble_size, width);
    // A ratio is compared and not a width: from a bubble 100 wide, anything from 117 to 123 would
    // pass.
    EXPECT_NEAR(widths.with / widths.without, 1.2, 0.03);

    const scene turns = [this] { return bubble_turns(); };
    EXPECT_CHANGE(compare(upgrade_key::slow_turns_max, turns), 4, 6);
    // 12 is where bubble_turns stops counting, so here it means that the bubble was still open.
    EXPECT_CHANGE(compare(upgrade_key::infinite_slow, turns), 4, 12);
    // Enters the hall once more before counting, so that the upgrade is already held on arrival.
    EXPECT_CHANGE(compare(upgrade_key::alt_chronosphere, [&] { return enter_hall(), turns(); }), 4,
                  2);

    // The shot is placed inside the bubble, 25 above the hero. The pointer is null if the bubble
    // has destroyed it, which is what the first comparison asks.
    const auto trap_shot = [this] {
        raise_bubble();
        shot_at(floor_spot + point{0, -25}, 0);
        run(10);
        return first<bullet>();
    };
    EXPECT_CHANGE(compare(upgrade_key::slow_bubble_shield, [&] { return !trap_shot(); }), false,
                  true);
    EXPECT_CHANGE(
        compare(upgrade_key::slow_bullets_deflect, [&] { return trap_shot()->deflected; }), false,
        true);

    // The new capacity is worked out in one room and handed out at the start of the next.
    const scene capacity = [this] {
        enter_hall();
        enter_hall();
        // Far more than either capacity, so that after two frames the value has been cut down to
        // the capacity itself.
        game().slow_cooldown = 99;
        run(2);
        return game().slow_cooldown;
    };
    EXPECT_CHANGE(compare(upgrade_key::slow_bubble_max, capacity), 10, 20);
}

TEST_F(upgrade_effect, landing_near_an_enemy_gives_charge) {
    const scene charge = [this] {
        dummy({290, 190});
        pass_turns(2);
        return game().slow_cooldown;
    };
    EXPECT_CHANGE(compare(upgrade_key::move_slow_recovery, charge), 0, 0.25);
    // The second upgrade builds on the first, so the scene takes the first in both plays and the
    // starting value is 0.25 instead of 0.
    EXPECT_CHANGE(compare(upgrade_key::move_slow_recovery_double,
                          [&] { return take(upgrade_key::move_slow_recovery), charge(); }),
                  0.25, 0.5);
}

TEST_F(upgrade_effect, orbs_come_closer_last_longer_and_give_more) {
    const auto charge_from_orb_at = [this](double gap) -> scene {
        return [=, this] {
            resting_orb(floor_spot + point{gap, 0});
            run(60);
            return game().slow_cooldown;
        };
    };
    // The gaps of 30 and 38 are out of reach without the upgrades, hence the 0. The gap of 0 in
    // the third case takes reach out of the question and leaves the worth of the orb.
    EXPECT_CHANGE(compare(upgrade_key::ap_grab_distance_plus, charge_from_orb_at(30)), 0, 2);
    EXPECT_CHANGE(compare(upgrade_key::ap_grab_distance, charge_from_orb_at(38)), 0, 2);
    EXPECT_CHANGE(compare(upgrade_key::alt_chronosphere, charge_from_orb_at(0)), 2, 10);

    const scene life = [this] {
        const auto orb = resting_orb({110, 160});
        // The handle turns false when the orb disappears, which ends the count.
        return turns_until([&] { return !orb; });
    };
    EXPECT_CHANGE(compare(upgrade_key::ap_orb_duration, life), 5, 8);
    const scene pulled = [this] {
        const auto orb = resting_orb({110, 160});
        pass_turns();
        // The orb starts at x = 110, so it has to be drawn more than 40 to the right within one
        // turn.
        return orb->x > 150;
    };
    EXPECT_CHANGE(compare(upgrade_key::vortex, pulled), false, true);
}

TEST_F(upgrade_effect, combos_last_heal_and_throw_swords) {
    const scene frames = [this] {
        hold_combo(3);
        const int start = game().room_time;
        run_until([] { return game().combo_counter == 0; });
        // Rounds to the nearest ten, so that the two frames run by hold_combo do not matter: 358
        // frames become 35.8, then 36, then 360.
        return rounded((game().room_time - start) / 10.0) * 10;
    };
    EXPECT_CHANGE(compare(upgrade_key::combo_time_decrease, frames), 360, 720);

    const scene hp = [this] {
        game().player_hp = 2;
        hold_combo(7);
        // Longer than the 360 frames of the combo, so a heal that comes with its end is counted
        // too.
        run(400);
        return game().player_hp;
    };
    EXPECT_CHANGE(compare(upgrade_key::combo_heal, hp), 2, 4);

    const scene swords = [this] {
        hold_combo(5);
        // An idle time of 0 puts the hero in the state of having just landed, with no real jump to
        // disturb the combo.
        hero().idle_time = 0;
        run(3);
        return count<knife>();
    };
    EXPECT_CHANGE(compare(upgrade_key::combo_land_sword, swords), 0, 3);
}

TEST_F(upgrade_effect, hit_points_and_swords_are_recounted_in_the_next_room) {
    // The maximum is worked out again on entering a room, so the scene enters the hall before
    // reading it.
    const scene max_hp = [this] { return enter_hall(), game().player_max_hp; };
    EXPECT_CHANGE(compare(upgrade_key::more_hp, max_hp), 8, 12);
    EXPECT_CHANGE(compare(upgrade_key::curse_half_hp, max_hp), 8, 4);
    EXPECT_CHANGE(compare(upgrade_key::zoro, max_hp), 8, 5);
    // Belongs to the comparison just above, whose upgraded play is still running: zoro gives three
    // swords for the lower maximum.
    EXPECT_EQ(hero().knifes, 3);

    enter_hall();
    game().player_hp = 1;
    take(upgrade_key::heal4);
    EXPECT_EQ(game().player_hp, 5);
}

TEST_F(upgrade_effect, extra_hit_points_taken_in_the_castle_arrive_full) {
    enter_castle();
    // Clears away the upgrades lying in the castle, so that the hero holds just the one taken
    // here.
    destroy_all<upgrade_get>();
    take(upgrade_key::more_hp);
    enter_world();
    EXPECT_EQ(game().player_hp, 12);
}

TEST_F(upgrade_effect, bosses_start_wounded) {
    const scene world_boss = [this] { return starting_hp<big_boss>(); };
    EXPECT_CHANGE(compare(upgrade_key::wounded_beast, world_boss), 6, 5);
    EXPECT_CHANGE(compare(upgrade_key::strong_bosses, world_boss), 6, 3);

    const scene miniboss = [this] { return starting_hp<boss_object>(); };
    for (const auto key : {upgrade_key::wounded_beast, upgrade_key::strong_bosses}) {
        const auto hp = compare(key, miniboss);
        // The loss may be 1 or 2 points, so a range is checked and both values are printed when it
        // fails.
        EXPECT_TRUE(in_range(hp.without - hp.with, 1, 2)) << hp.without << " to " << hp.with;
    }

    const scene damage = [this] {
        fire_boss_bullet(bullet_type::pistol, floor_spot + point{10, 0}, 180, 0);
        run(12);
        // Counts from the maximum, which works because the hero enters the hall with full hit
        // points.
        return game().player_max_hp - game().player_hp;
    };
    EXPECT_CHANGE(compare(upgrade_key::strong_bosses, damage), 1, 3);
}

TEST_F(upgrade_effect, maps_reveal_the_rooms_they_promise) {
    // The map is given 120 frames to show its rooms before they are counted. `kind` is copied, as
    // the scene is played after this call has returned.
    const auto share_of = [this](std::optional<room_kind> kind) -> scene {
        return [=, this] { return run(120), revealed(kind); };
    };
    for (const auto& [key, kind] :
         {std::pair{upgrade_key::reveal_boss_room_all, room_kind::big_boss},
          {upgrade_key::reveal_boss_room_all, room_kind::boss},
          {upgrade_key::reveal_boss_room_some, room_kind::boss},
          {upgrade_key::reveal_upgrade_all, room_kind::upgrade},
          {upgrade_key::reveal_upgrade_some, room_kind::upgrade}}) {
        const auto share = compare_in_world(key, share_of(kind));
        // Some rooms of that kind must be hidden without the upgrade, or its effect could not be
        // seen.
        EXPECT_LT(share.without, 1);
        EXPECT_EQ(share.with, 1);
        // The upgraded game is still running here, so this makes sure that ordinary rooms were not
        // all uncovered along with the promised ones.
        EXPECT_LT(revealed(room_kind::normal), 1);
    }
    EXPECT_EQ(compare_in_world(upgrade_key::reveal_all, share_of({})).with, 1);
    const auto some = compare_in_world(upgrade_key::reveal_map_some, share_of({}));
    EXPECT_GT(some.with, some.without);
    EXPECT_LT(some.with, 1);
}

TEST_F(upgrade_effect, a_fight_begins_with_its_gift) {
    // Returns nothing because ASSERT_TRUE can leave only a void function. The enemy stands 60
    // above the hero and must live through the 120 frames, so no reward for a kill gets into the
    // result.
    const auto begin_fight = [this] {
        game().room_time = 100;
        const handle<enemy> foe = dummy(hero().position() + point{0, -60});
        run(120);
        ASSERT_TRUE(foe);
    };
    const auto hp_after = [&](int fights) -> scene {
        return [=] {
            game().player_hp = 1;
            for (int fight = 0; fight < fights; ++fight) begin_fight();
            return game().player_hp;
        };
    };
    EXPECT_CHANGE(compare_in_world(upgrade_key::survival, hp_after(2)), 1, 2);
    // Two fights are not enough for blind_heal and the third pays, so both sides of the limit are
    // checked.
    EXPECT_CHANGE(compare_in_world(upgrade_key::blind_heal, hp_after(2)), 1, 1);
    EXPECT_CHANGE(compare_in_world(upgrade_key::blind_heal, hp_after(3)), 1, 2);
    const scene charge = [&] { return begin_fight(), game().slow_cooldown; };
    EXPECT_CHANGE(compare_in_world(upgrade_key::ap_double_shot, charge), 0, 10);
}

TEST_F(upgrade_effect, the_double_shot_curse_doubles_a_volley) {
    // The enemy here is a normal one that wakes and shoots. The turns stop as soon as a bullet
    // exists, so one volley is counted and not a later one on top.
    const scene volley = [this] {
        enter_hall();
        land_on({110, 130});
        create<enemy>({370, 190}).enemy_type = enemy_kind::normal;
        turns_until([] { return exists<bullet>(); });
        return count<bullet>();
    };
    EXPECT_CHANGE(compare(upgrade_key::ap_double_shot, volley), 1, 2);
}

TEST_F(upgrade_effect, the_coin_curse_either_parries_or_doubles_the_hurt) {
    enter_hall();
    take(upgrade_key::do_or_die);
    int parried = 0;
    constexpr int turns = 12;
    for (int turn = 0; turn < turns; ++turn) {
        pass_turns();
        // Full hit points and no protection at the start of each round, or the hurt of the last
        // round could pass for a parry in this one.
        game().player_hp = game().player_max_hp;
        hero().iframe = 0;
        const int damage = shoot_hero();
        EXPECT_TRUE(damage == 0 || damage == 2) << damage;
        parried += damage == 0;
        // A deflected shot left in the air could disturb the next round.
        destroy_all<bullet>();
    }
    // Both sides of the coin must turn up in the 12 rounds, so all parries and no parries fail
    // alike.
    EXPECT_TRUE(in_range(parried, 1, turns - 1));

    // A run that ends on the bad side of the coin leaves nothing of it to the next.
    turns_until([] { return game().curse_parry_damage; });
    enter_castle();
    enter_hall();
    game().player_hp = game().player_max_hp;
    EXPECT_EQ(shoot_hero(), 1);
}

TEST_F(upgrade_effect, a_spared_death_costs_the_upgrades_and_happens_once) {
    enter_hall();
    take(upgrade_key::one_more_time);
    take(upgrade_key::jump_range_up);
    game().player_hp = 1;
    // Runs 30 frames instead of 12, so that the rescue is over before the hit points are read.
    shoot_hero(30);
    EXPECT_EQ(game().player_hp, 5);
    // 95 is the range without upgrades, so the 15 gained from jump_range_up are gone as well.
    EXPECT_EQ(hero().max_hook_distance, 95);
    EXPECT_TRUE(game().upgrades_collected.empty());

    const auto die = [this] {
        const int runs = game().runs;
        game().player_hp = 1;
        // Protection left from the rescue would stop the shot, and the hero would not die.
        hero().iframe = 0;
        shoot_hero();
        EXPECT_TRUE(run_until([] { return current_room() == room_HUB_HUB; }));
        // The run count rises by one with a real death. The first call shows that the rescue does
        // not work twice.
        EXPECT_EQ(game().runs, runs + 1);
    };
    die();
    run(200);
    enter_hall();
    die(); // The next run has no curse, and so one life.
}

} // namespace
} // namespace vantle
