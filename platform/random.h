#pragma once

#include "platform/maths.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace vantle {

// The game's one generator. The distributions are our own, so a seed means the same everywhere.
// C++ leaves the order of a call's arguments open: make each draw in a statement of its own, or
// inside braces, as in `point{random_int(0, 9), random_int(0, 9)}`.

void seed_random(std::uint64_t seed);

/// Both ends included, in either order.
int random_int(int low, int high);
/// May be `low`, stays below `high`.
double random_real(double low, double high);

inline bool one_in(int cases) {
    return random_int(1, cases) == 1;
}

/// Whole pixels, up to `reach` either way on each axis.
inline point random_offset(int reach) {
    return {random_int(-reach, reach), random_int(-reach, reach)};
}

/// One entry of a list that is not empty.
template <class List>
auto pick(const List& list) {
    return *std::next(std::begin(list), random_int(0, static_cast<int>(std::size(list)) - 1));
}
/// `pick({-1, 1})`; a value listed twice is twice as likely.
template <class Value>
Value pick(std::initializer_list<Value> values) {
    return pick<std::initializer_list<Value>>(values);
}

template <class List>
void shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
        std::swap(list[last], list[random_int(0, last)]);
}

} // namespace vantle
