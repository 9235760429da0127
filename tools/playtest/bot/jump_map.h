#pragma once

#include "platform/maths.h"

#include <functional>
#include <vector>

namespace vantle {

/// What the bot believes about getting round the current room. It starts as a guess from the
/// blocks and is put right by the landing spots that the game really offers.
class jump_map {
public:
    struct perch {
        point at;
        std::vector<int> leads_to;
        std::vector<int> refused; ///< Offered, but the cursor would not go there.
        int visits = 0;
    };
    static constexpr int unreachable = 50;

    /// Guesses anew from the blocks as they stand.
    void survey();
    /// Takes in the spots on offer where the hero stands.
    void look_around();
    void note_refusal(point spot);

    const std::vector<perch>& perches() const { return perches_; }
    int here() const { return here_; }
    /// The perch of the cell that holds `at`.
    static int index_of(point at);

    /// For every perch, the fewest jumps to one that passes the test.
    std::vector<int> jumps_to(const std::function<bool(const perch&)>& is_goal) const;

private:
    std::vector<perch> perches_;
    int here_ = 0;
};

/// No block lies between the two.
bool in_sight(point a, point b);

} // namespace vantle
