/*
 * Hands an instance's wishes about its creation, its end and its place in the handler order to the
 * current scene, and answers from its own fields what kind it is and how it is drawn.
 */
#include "platform/instance.h"

#include "platform/draw.h"
#include "platform/scene.h"

namespace vantle {

void detail::adopt(instance* made, kind& its_kind, std::uint8_t handlers, const placement& where) {
    scene::current().adopt(made, its_kind, handlers, where);
}

void instance::destroy() {
    scene::current().remove(*this);
}

void instance::run_first() {
    scene::current().reorder(*this, nullptr, false);
}

void instance::run_right_after(const instance& other) {
    scene::current().reorder(*this, &other, true);
}

void instance::run_right_before(const instance& other) {
    scene::current().reorder(*this, &other, false);
}

bool instance::is(const kind& wanted) const {
    // Climbs the parent links, so an instance of a derived kind also counts as its base; the
    // root's null parent ends the walk.
    for (const kind* each = kind_; each; each = each->parent)
        if (each == &wanted) return true;
    return false;
}

sprite_style instance::style() const {
    return {.xscale = xscale, .yscale = yscale, .angle = angle, .tint = tint, .alpha = alpha};
}

void instance::draw_self() const {
    draw_sprite(sprite, image, position(), style());
}

} // namespace vantle
