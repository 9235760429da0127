/*
 * Opens the game's window with SDL and puts each finished screen into it. `show` fetches the
 * window's surface, fits a 16:9 area into it, paints the bars, and enlarges the picture straight
 * into the surface where the pixel format allows, or through a spare bitmap where it does not.
 * `area_` holds the latest fit in surface pixels, whereas `to_screen` works in window coordinates,
 * which can differ on dense displays. SDL is started by `library_`, which must stay declared
 * before `window_` so that the window closes before SDL quits.
 */
#include "platform/device/window.h"

#include "platform/draw.h"
#include "platform/enlarge.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <utility>

namespace vantle {
namespace {

constexpr Uint32 picture_format = SDL_PIXELFORMAT_XBGR8888;

[[noreturn]] void fail(std::string_view what) {
    throw fatal_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The largest whole enlargement that leaves a margin on the desktop.
int first_scale() {
    // On a usable desktop of 1920 by 1080 both ratios are about 3.86, giving a scale of 3 and a
    // window of 1344 by 756. If the bounds cannot be read they stay zero, and the scale falls back
    // to 1.
    constexpr double share_of_desktop = 0.9;
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return std::max(1, floored(std::min(share_of_desktop * desktop.w / screen_width,
                                        share_of_desktop * desktop.h / screen_height)));
}

} // namespace

window::library::library() {
    // SDL would otherwise invent mouse events from touches, and one press could arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");
    // With nothing better, SDL settles for a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        // Throwing from the constructor skips the destructor, so SDL has to be shut down here.
        SDL_Quit();
        throw fatal_error("no display: the game needs a desktop to open its window on");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // The game can be played without pads.
    SDL_StopTextInput();
    // The picture is enlarged here and copied to the window, which needs no graphics driver: on
    // a machine without a graphics card, one would cost more time and memory than the game.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

window::window(const std::string& title) {
    const int scale = first_scale();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   screen_width * scale, screen_height * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), screen_width, screen_height);
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) fail("cannot draw in the window");
    area_ = picture_area(*surface);
}

SDL_Rect window::picture_area(const SDL_Surface& surface) {
    // A surface of 1000 by 800 is limited by its width: its height would allow 1422, so the
    // picture is 1000 wide, 562 high and starts 119 rows down. The lower bound of 1 keeps the area
    // from being empty in a very thin window.
    const int shown_width =
        std::max(std::min(surface.w, surface.h * screen_width / screen_height), 1);
    const int shown_height = std::max(shown_width * screen_height / screen_width, 1);
    return {(surface.w - shown_width) / 2, (surface.h - shown_height) / 2, shown_width,
            shown_height};
}

/// Black on both sides of the picture, or above and below it.
void window::paint_bars(SDL_Surface& surface) const {
    const Uint32 black = SDL_MapRGB(surface.format, 0, 0, 0);
    const SDL_Rect before =
        area_.x > 0 ? SDL_Rect{0, 0, area_.x, surface.h} : SDL_Rect{0, 0, surface.w, area_.y};
    const SDL_Rect after =
        area_.x > 0 ? SDL_Rect{area_.x + area_.w, 0, surface.w - area_.x - area_.w, surface.h}
                    : SDL_Rect{0, area_.y + area_.h, surface.w, surface.h - area_.y - area_.h};
    SDL_FillRect(&surface, &before, black);
    SDL_FillRect(&surface, &after, black);
}

void window::show(const bitmap& screen) {
    // The surface is made anew whenever the window changes size.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) return;
    area_ = picture_area(*surface);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    paint_bars(*surface);
    auto* corner = static_cast<Uint8*>(surface->pixels) + area_.y * surface->pitch +
                   area_.x * surface->format->BytesPerPixel;
    const Uint32 format = surface->format->format;
    // Both formats order the colours as the game does and differ only in the use of the fourth
    // byte, so no conversion is needed.
    if (format == picture_format || format == SDL_PIXELFORMAT_ABGR8888) {
        enlarger_(screen, reinterpret_cast<pixel*>(corner), area_.w, area_.h, surface->pitch);
    } else if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
        // Most windows keep blue in the lowest byte; the small picture is cheaper to turn.
        converted_to(format, screen);
        enlarger_(converted_, reinterpret_cast<pixel*>(corner), area_.w, area_.h, surface->pitch);
    } else {
        // Other formats may not even have four bytes a pixel, so the enlarged picture is built
        // aside and converted on its way into the surface.
        if (enlarged_.width != area_.w || enlarged_.height != area_.h)
            enlarged_ = bitmap{area_.w, area_.h};
        enlarger_(screen, enlarged_.pixels.data(), area_.w, area_.h,
                  area_.w * static_cast<std::ptrdiff_t>(sizeof(pixel)));
        SDL_ConvertPixels(area_.w, area_.h, picture_format, enlarged_.pixels.data(),
                          area_.w * static_cast<int>(sizeof(pixel)), format, corner,
                          surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_.get());
}

void window::converted_to(Uint32 format, const bitmap& screen) {
    if (converted_.width != screen.width || converted_.height != screen.height)
        converted_ = bitmap{screen.width, screen.height};
    const int pitch = screen.width * static_cast<int>(sizeof(pixel));
    SDL_ConvertPixels(screen.width, screen.height, picture_format, screen.pixels.data(), pitch,
                      format, converted_.pixels.data(), pitch);
}

point window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

point window::to_screen(point in_window) const {
    // Measures from the centre, which the window and the picture share. In a window of 1500 by 756
    // the scale is 3, and an x of 0 lies 750 left of the centre, which gives 224 - 250 = -26: a
    // point in a bar lands off the screen, not at its edge.
    const point whole = size();
    const double scale = std::min(whole.x / screen_width, whole.y / screen_height);
    return (in_window - whole * 0.5) * (1 / scale) + point{screen_width, screen_height} * 0.5;
}

void window::log(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

std::string window::language() const {
    // SDL hands over the whole list as one block for the caller to free; a missing or empty list
    // falls back to the base class's answer.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales{SDL_GetPreferredLocales(), SDL_free};
    return locales && locales->language ? locales->language : backend::language();
}

void window::open_link(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        log(fmt::format("could not open {}: {}", address, SDL_GetError()));
}

void window::set_fullscreen(bool on) {
    if (std::exchange(fullscreen_, on) != on)
        SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void window::show_pointer(bool shown) {
    // `pointer_shown_` starts out empty and so equals neither value, which lets the first call
    // through to SDL whatever it asks.
    if (std::exchange(pointer_shown_, shown) != shown)
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

point window::window_size() const {
    return {area_.w, area_.h};
}

} // namespace vantle
