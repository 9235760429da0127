#pragma once

#include "platform/instance.h"

#include <memory>
#include <vector>

namespace vantle {

/// Owns the instances and runs their handlers in order. For the platform and its hosts; game
/// objects use the functions of "platform/instance.h".
class scene {
public:
    static scene& current();

    void adopt(instance* made, kind& its_kind, std::uint8_t handlers, const placement& where);
    void remove(instance& target);
    void reorder(instance& moved, const instance* anchor, bool after);

    instance* find(detail::instance_key key) const {
        if (key.slot >= slots_.size()) return nullptr;
        instance* found = slots_[key.slot].get();
        return found && found->key_.serial == key.serial && found->alive() ? found : nullptr;
    }

    /// Animation, frame-begin, timers, frame, motion and frame-end.
    void run_rules();
    /// Runs one handler of every instance that exists when the call begins.
    void run_handler(void (instance::*handler)());
    void run_gui();

    /// The instances that may draw, deepest first; of equal depths, the older first.
    const std::vector<instance*>& draw_order(bool with_pixels);

    /// Discards without `on_destroy`.
    void discard(bool persistent_too);
    /// Moves the instances carried into a room, the first `carried`, behind those it placed.
    void put_placed_first(std::size_t carried);
    /// Frees what was removed. No plain pointer to an instance may outlive this.
    void sweep();
    std::size_t size() const { return order_.size(); }

private:
    struct order_request {
        instance* moved;
        const instance* anchor; ///< Null for the very front.
        bool after;
    };

    template <class Step>
    void run_phase(Step step);
    void tidy();
    void retire(instance& target);

    std::vector<std::unique_ptr<instance>> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::uint32_t last_serial_ = 0;

    std::vector<instance*> order_;
    std::vector<instance*> by_depth_;
    std::vector<instance*> drawing_;
    std::vector<order_request> order_requests_;
    std::vector<instance*> removed_;
    std::vector<kind*> kinds_with_removed_;
};

} // namespace vantle
