/*
 * Widens the ring four pixels a draw and fades it from the fourth draw until it goes.
 */
#include "screens/glass_destroyed.h"

namespace vantle {

void glass_destroyed::on_draw() {
    if (++time > 3) d_alpha -= 0.1;
    outline_circle(position(), 4 * time, white, d_alpha);
    if (at_most(d_alpha, 0)) destroy();
}

} // namespace vantle
