/*
 * Gives these screen functions bodies that do nothing or hand back their argument, so callers can
 * use them without any effect on the picture. With wide_language false, draw_setting places a
 * value 10 pixels under its label.
 */
#include "screens/fonts.h"
#include "screens/hud_hp.h"
#include "screens/letter.h"
#include "screens/overlays.h"
#include "screens/pause_menu.h"
#include "screens/screenshake.h"
#include "screens/shadow.h"

namespace vantle {

void draw_overlays() {}
bool wide_language() {
    return false;
}
font_id font_for_language(font_id font) {
    return font;
}
void shake_screen(int) {}
double shadow_x(double x) {
    return x;
}
void draw_shadow(const instance&) {}
void draw_shadow(sprite_id, double, double, double, double, double, double, double) {}
void draw_boss_shadow(const instance&, double, double, double) {}
void hud_show_hit() {}
void hud_show_combo_heal() {}
void hud_show_not_enough_charge() {}
void hud_show_charge_caught() {}
void open_pause_menu() {}
void letter::spell(int) {}

} // namespace vantle
