#pragma once

#include "platform/instance.h"

namespace vantle {

// Tests against masks. An instance's own tests are members: see `instance::overlapping`.

bool covers(const instance& target, point at);
bool crosses(const instance& target, point from, point to);
bool meets_rect(const instance& target, const rect& area);
bool meets_circle(const instance& target, point centre, double radius);

namespace detail {
instance* first_at_point(const kind& among, point at, const instance* except);
instance* first_on_line(const kind& among, point from, point to, const instance* except);
instance* first_in_rect(const kind& among, const rect& area, const instance* except);
instance* first_in_circle(const kind& among, point centre, double radius, const instance* except);
instance* nearest_of(const kind& among, point to, const instance* except);
instance* furthest_of(const kind& among, point to);
double gap_to_kind(const instance& from, const kind& among);
} // namespace detail

// Each gives the oldest `T` that passes, or null.

template <class T>
T* at_point(point at, const instance* except = nullptr) {
    return static_cast<T*>(detail::first_at_point(kind_of<T>, at, except));
}
/// A segment that only runs along an edge or grazes a corner crosses nothing.
template <class T>
T* on_line(point from, point to, const instance* except = nullptr) {
    return static_cast<T*>(detail::first_on_line(kind_of<T>, from, to, except));
}
template <class T>
T* in_rect(const rect& area, const instance* except = nullptr) {
    return static_cast<T*>(detail::first_in_rect(kind_of<T>, area, except));
}
template <class T>
T* in_circle(point centre, double radius, const instance* except = nullptr) {
    return static_cast<T*>(detail::first_in_circle(kind_of<T>, centre, radius, except));
}

// These two go by position, not by mask; the older instance wins a tie.

template <class T>
T* nearest(point to, const instance* except = nullptr) {
    return static_cast<T*>(detail::nearest_of(kind_of<T>, to, except));
}
template <class T>
T* furthest(point to) {
    return static_cast<T*>(detail::furthest_of(kind_of<T>, to));
}

inline constexpr double far_away = 1e6;

/// The smallest gap from the box of `from` to that of another `T`; `far_away` if there is none.
template <class T>
double distance_to_nearest(const instance& from) {
    return detail::gap_to_kind(from, kind_of<T>);
}

} // namespace vantle
