#pragma once

#include "platform/colour.h"
#include "platform/handle.h"
#include "platform/ids.h"
#include "platform/kind.h"
#include "platform/maths.h"
#include "platform/path.h"

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace vantle {

struct sprite_style;

inline constexpr int timer_count = 12;
inline constexpr double timer_idle = -1;

/// One live thing in a room. Objects derive from it through `object<>`, below.
struct instance {
    double x = 0;
    double y = 0;
    point start;      ///< Where it was created.
    point previous;   ///< Where it stood when the frame began.
    double depth = 0; ///< The deepest is drawn first.

    sprite_id sprite = sprite_id::none;
    sprite_id mask = sprite_id::none; ///< Collides by this sprite's mask; by `sprite`'s when none.
    double image = 0;
    double image_speed = 1; ///< A factor on the sprite's own rate.
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    double alpha = 1;
    colour tint = white;
    bool visible = true;     ///< A hidden instance runs no draw handler.
    bool persistent = false; ///< Lives on through room changes.

    double speed = 0; ///< Pixels a frame, along `direction`.
    double direction = 0;
    path_walk path;

    /// Set to n, a timer reads n - 1, ..., 1, 0 in the next frames and then `timer_idle`.
    /// `on_timer` runs as it reaches 0.
    std::array<double, timer_count> timer{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    instance() = default;
    instance(const instance&) = delete;
    instance& operator=(const instance&) = delete;
    virtual ~instance() = default;

    // Handlers; keep overrides public. A frame runs the middle group in this order, with the
    // motion step after `on_frame`. An instance made in a phase joins from the next phase on.
    virtual void on_create() {}
    virtual void on_destroy() {} ///< Not run for what a room change discards.

    virtual void on_animation_end() {}
    virtual void on_frame_begin() {}
    virtual void on_timer(int /*number*/) {}
    virtual void on_frame() {}
    virtual void on_outside_room() {} ///< Every frame in which its box lies wholly outside.
    virtual void on_frame_end() {}
    virtual void on_draw() { draw_self(); }
    virtual void on_draw_gui() {}

    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_async_load() {}
    virtual void on_game_end() {}

    /// Runs `on_destroy` and takes the instance out of every query. The running handler goes on,
    /// and the members stay readable until the frame ends. A second call does nothing.
    void destroy();
    bool alive() const { return life_ != life::gone; }

    // Handlers run in creation order unless one of these says otherwise, from the next phase on.
    void run_first(); ///< Ahead of all others, in every room.
    void run_right_after(const instance& other);
    void run_right_before(const instance& other);

    const kind& own_kind() const { return *kind_; }
    bool is(const kind& wanted) const;
    template <class T>
    bool is() const {
        return is(kind_of<T>);
    }
    /// Null unless this is a `T`.
    template <class T>
    T* as() {
        return is<T>() ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* as() const {
        return is<T>() ? static_cast<const T*>(this) : nullptr;
    }
    detail::instance_key key() const { return key_; }

    point position() const { return {x, y}; }
    void move_to(point to) {
        x = to.x;
        y = to.y;
    }
    void move_by(point offset) { move_to(position() + offset); }
    void ease_to(point target, double fraction) { move_to(eased(position(), target, fraction)); }
    void set_scale(double both) { xscale = yscale = both; }
    point velocity() const { return along(direction, speed); }
    double direction_to(point target) const { return direction_between(position(), target); }
    double direction_to(const instance& other) const { return direction_to(other.position()); }

    /// The upright box round the scaled and turned mask; just the position if there is no mask.
    rect box() const;
    /// Measured from the box, so 0 for a point inside it.
    double distance_to(point target) const { return distance(box(), rect{target, target}); }
    /// The gap between the two boxes.
    double distance_to(const instance& other) const { return distance(box(), other.box()); }

    /// Whether the masks overlap with this one moved by `offset`. Touching is not overlapping.
    bool overlaps(const instance& other, point offset = {}) const;
    /// The oldest other `T` that this one overlaps when moved by `offset`, or null:
    /// `if (overlapping<solid>({0, 10}))`.
    template <class T>
    T* overlapping(point offset = {}) const {
        return static_cast<T*>(first_overlap(kind_of<T>, offset));
    }
    /// Steps back out of any `T` whose box it has entered and mirrors its direction.
    template <class T>
    void bounce_off() {
        bounce(kind_of<T>);
    }

    /// Its own scales, angle, tint and alpha, to draw with.
    sprite_style style() const;
    void draw_self() const;

private:
    friend class scene;
    enum class life : std::uint8_t { living, dying, gone };

    instance* first_overlap(const kind& among, point offset) const;
    void bounce(const kind& against);

    life life_ = life::living;
    bool runs_first_ = false;
    std::uint8_t handlers_ = 0;
    kind* kind_ = nullptr;
    detail::instance_key key_;
};

/// `struct door : object<door>`, or `struct lift : object<lift, block>` for a derived kind. A
/// query for a kind also finds the kinds derived from it.
template <class Self, class Base = instance>
struct object : Base {
    using base_object = Base;
};

/// Where and how an instance starts; all of it is set before `on_create` runs.
struct placement {
    point at{};
    double depth = 0;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
};

namespace detail {

/// Most objects have few handlers; knowing which lets the frame loop pass over the rest.
enum handler_bit : std::uint8_t {
    has_frame_begin = 1,
    has_frame = 2,
    has_outside_room = 4,
    has_frame_end = 8,
    has_draw = 16,
    has_draw_gui = 32,
};

template <class Owner>
constexpr int bit_if_overridden(void (Owner::*)(), handler_bit bit) {
    return std::is_same_v<Owner, instance> ? 0 : bit;
}

template <class T>
inline constexpr std::uint8_t handlers_of = bit_if_overridden(&T::on_frame_begin, has_frame_begin) |
                                            bit_if_overridden(&T::on_frame, has_frame) |
                                            bit_if_overridden(&T::on_outside_room,
                                                              has_outside_room) |
                                            bit_if_overridden(&T::on_frame_end, has_frame_end) |
                                            bit_if_overridden(&T::on_draw, has_draw) |
                                            bit_if_overridden(&T::on_draw_gui, has_draw_gui);

/// Takes ownership of `made` and runs its `on_create`.
void adopt(instance* made, kind& its_kind, std::uint8_t handlers, const placement& where);

} // namespace detail

template <class T>
T& place(const placement& where) {
    auto* made = new T;
    detail::adopt(made, kind_of<T>, detail::handlers_of<T>, where);
    return *made;
}

/// Makes a `T` and runs its `on_create`.
template <class T>
T& create(point at = {}, double depth = 0) {
    return place<T>({.at = at, .depth = depth});
}

/// The instances of a kind, oldest first. Those made during the loop are left out and those
/// removed during it are passed over.
template <class T>
class instance_range {
public:
    struct end_mark {};
    class iterator {
    public:
        explicit iterator(const std::vector<instance*>& list) : list_(&list), end_(list.size()) {
            skip_removed();
        }
        T& operator*() const { return static_cast<T&>(*(*list_)[index_]); }
        iterator& operator++() {
            ++index_;
            skip_removed();
            return *this;
        }
        bool operator!=(end_mark) const { return index_ < end_; }

    private:
        void skip_removed() {
            while (index_ < end_ && !(*list_)[index_]->alive()) ++index_;
        }
        const std::vector<instance*>* list_;
        std::size_t end_;
        std::size_t index_ = 0;
    };

    iterator begin() const { return iterator{kind_of<T>.members}; }
    end_mark end() const { return {}; }
};

/// `for (auto& foe : all<enemy>())`. Run no frames inside such a loop.
template <class T>
instance_range<T> all() {
    return {};
}

template <class T>
int count() {
    return kind_of<T>.living;
}

template <class T>
bool exists() {
    return kind_of<T>.living > 0;
}

/// The oldest `T`, or null.
template <class T>
T* first() {
    for (T& each : all<T>()) return &each;
    return nullptr;
}

template <class T>
void destroy_all() {
    for (T& each : all<T>()) each.destroy();
}

} // namespace vantle
