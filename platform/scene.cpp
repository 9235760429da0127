/*
 * Keeps the instances in slots and runs a frame as a series of phases over one ordered list.
 * Creation adds to the lists at once, while removal and reordering are only marked or queued;
 * `tidy` applies them before the next phase and `sweep` frees the memory, so a handler may remove
 * instances during a walk. A key pairs a slot with a serial, so an old key finds nothing after its
 * slot is filled again.
 */
#include "platform/scene.h"

#include "platform/frame.h"
#include "platform/room.h"
#include "platform/sprite.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vantle {
namespace {

scene the_scene;

constexpr std::array<double, timer_count> idle_timers{-1, -1, -1, -1, -1, -1,
                                                      -1, -1, -1, -1, -1, -1};

bool is_gone(const instance* each) {
    return !each->alive();
}

void animate(instance& each) {
    const sprite_info& sprite = info(each.sprite);
    if (sprite.fps == 0 || each.image_speed == 0) return;
    each.image += each.image_speed * sprite.fps / normal_frame_rate;
    if (is_below(each.image, sprite.images) && at_least(each.image, 0)) return;
    // Takes off whole cycles in either direction: with 4 images, 4.25 becomes 0.25 and -0.25
    // becomes 3.75. The tolerance counts a value a hair under 4 as a full cycle, which leaves it
    // just below 0, hence the clamp.
    each.image -= floored((each.image + tolerance) / sprite.images) * sprite.images;
    each.image = std::max(each.image, 0.0);
    each.on_animation_end();
}

void run_timers(instance& each) {
    // A bytewise comparison on purpose: it is only the quick way past the many idle instances.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    if (std::memcmp(each.timer.data(), idle_timers.data(), sizeof idle_timers) == 0) return;
    // A timer set to 2 is at 1 after one pass and fires on the next. It is put at 0 before
    // `on_timer` runs, so the handler can set it again; left at 0, it turns idle a pass later
    // without firing.
    for (int number = 0; number < timer_count && each.alive(); ++number) {
        double& left = each.timer[number];
        if (left <= 0) {
            left = timer_idle;
        } else if (left -= 1; left <= 0) {
            left = 0;
            each.on_timer(number);
        }
    }
}

void move(instance& each) {
    if (each.path.active()) {
        const point next = each.path.advance();
        if (next != each.position()) each.direction = each.direction_to(next);
        each.move_to(next);
    } else if (each.speed != 0) {
        each.move_by(each.velocity());
    }
}

bool is_outside_room(const instance& each) {
    // An origin inside the room settles it without the box. Otherwise the whole box must be past
    // an edge: at x -5 with its right side at 3, the instance is not outside.
    if (in_range(each.x, 0, room_width) && in_range(each.y, 0, room_height)) return false;
    const rect box = each.box();
    return box.right < 0 || box.left > room_width || box.bottom < 0 || box.top > room_height;
}

} // namespace

scene& scene::current() {
    return the_scene;
}

instance* detail::find_instance(instance_key key) {
    return the_scene.find(key);
}

void scene::adopt(instance* made, kind& its_kind, std::uint8_t handlers, const placement& where) {
    if (free_slots_.empty()) {
        free_slots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    made->key_ = {.slot = free_slots_.back(), .serial = ++last_serial_};
    free_slots_.pop_back();
    slots_[made->key_.slot].reset(made);

    made->kind_ = &its_kind;
    made->handlers_ = handlers;
    for (kind* each = &its_kind; each; each = each->parent) {
        each->members.push_back(made);
        ++each->living;
    }
    order_.push_back(made);
    by_depth_.push_back(made);

    made->move_to(where.at);
    made->start = made->previous = where.at;
    made->depth = where.depth;
    made->xscale = where.xscale;
    made->yscale = where.yscale;
    made->angle = where.angle;
    made->on_create();
}

void scene::remove(instance& target) {
    if (target.life_ != instance::life::living) return;
    // The dying state makes a second `remove` from within `on_destroy` return at once.
    target.life_ = instance::life::dying;
    target.on_destroy();
    retire(target);
}

// The living counts drop at once, but the object stays allocated until `sweep`. The `has_removed`
// flag queues a kind once, however many of its members go.
void scene::retire(instance& target) {
    target.life_ = instance::life::gone;
    removed_.push_back(&target);
    for (kind* each = target.kind_; each; each = each->parent) {
        --each->living;
        if (!std::exchange(each->has_removed, true)) kinds_with_removed_.push_back(each);
    }
}

void scene::reorder(instance& moved, const instance* anchor, bool after) {
    moved.runs_first_ = anchor == nullptr;
    order_requests_.push_back({&moved, anchor, after});
}

/// Between phases nobody is walking the lists, so they can be rearranged.
void scene::tidy() {
    for (const auto& [moved, anchor, after] : order_requests_) {
        if (moved == anchor || !moved->alive() || (anchor && !anchor->alive())) continue;
        // Erased before the anchor is looked up, so that the place found stays right: in A B C,
        // moving A after C gives B C, then B C A.
        std::erase(order_, moved);
        const auto place = anchor ? std::ranges::find(order_, anchor) + after : order_.begin();
        order_.insert(place, moved);
    }
    order_requests_.clear();

    if (kinds_with_removed_.empty()) return;
    for (kind* each : kinds_with_removed_) {
        std::erase_if(each->members, is_gone);
        each->has_removed = false;
    }
    kinds_with_removed_.clear();
    std::erase_if(order_, is_gone);
    std::erase_if(by_depth_, is_gone);
}

void scene::sweep() {
    // Must come first: it reads the gone instances to take them out of the lists, so they must
    // still be allocated.
    tidy();
    for (const instance* each : removed_) {
        free_slots_.push_back(each->key_.slot);
        slots_[free_slots_.back()].reset();
    }
    removed_.clear();
}

template <class Step>
void scene::run_phase(Step step) {
    tidy();
    // Instances created during the phase land past this count and wait for the next one. Adding
    // them may reallocate the vector, so the walk goes by index.
    const std::size_t present = order_.size();
    for (std::size_t i = 0; i < present; ++i)
        if (instance& each = *order_[i]; each.alive()) step(each);
}

void scene::run_rules() {
    using namespace detail;
    run_phase([](instance& each) {
        each.previous = each.position();
        animate(each);
    });
    run_phase([](instance& each) {
        if (each.handlers_ & has_frame_begin) each.on_frame_begin();
    });
    run_phase(run_timers);
    run_phase([](instance& each) {
        if (each.handlers_ & has_frame) each.on_frame();
    });
    run_phase([](instance& each) {
        move(each);
        if ((each.handlers_ & has_outside_room) && is_outside_room(each)) each.on_outside_room();
    });
    run_phase([](instance& each) {
        if (each.handlers_ & has_frame_end) each.on_frame_end();
    });
}

void scene::run_handler(void (instance::*handler)()) {
    run_phase([handler](instance& each) { (each.*handler)(); });
}

const std::vector<instance*>& scene::draw_order(bool with_pixels) {
    tidy();
    const auto drawn_before = [](const instance* a, const instance* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->key_.serial < b->key_.serial;
    };
    // An instance out of place is rotated back into the sorted part before it: depths 10, 5, 7
    // become 10, 7, 5.
    drawing_.clear();
    // The list is nearly in order from the last frame, which suits an insertion sort.
    for (auto next = by_depth_.begin(); next != by_depth_.end(); ++next)
        if (next != by_depth_.begin() && drawn_before(*next, next[-1]))
            std::rotate(std::upper_bound(by_depth_.begin(), next, *next, drawn_before), next,
                        next + 1);
    for (instance* each : by_depth_)
        if (with_pixels || (each->handlers_ & detail::has_draw)) drawing_.push_back(each);
    return drawing_;
}

void scene::run_gui() {
    tidy();
    // Nothing is sorted here: the order is what `draw_order` last left, with instances made since
    // then at the end.
    const std::size_t present = by_depth_.size();
    for (std::size_t i = 0; i < present; ++i) {
        instance& each = *by_depth_[i];
        if ((each.handlers_ & detail::has_draw_gui) && each.alive() && each.visible)
            each.on_draw_gui();
    }
}

void scene::discard(bool persistent_too) {
    for (instance* each : order_)
        if (each->alive() && (persistent_too || !each->persistent)) retire(*each);
    sweep();
}

void scene::put_placed_first(std::size_t carried) {
    // With `carried` at 2, P Q A B becomes A B P Q. The partition then brings instances marked
    // `runs_first_` back to the front, in unchanged relative order.
    std::rotate(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(carried),
                order_.end());
    std::ranges::stable_partition(order_, [](const instance* each) { return each->runs_first_; });
}

} // namespace vantle
