#include "platform/device/window.h"

#include "platform/draw.h"
#include "platform/files.h"

#include <fmt/core.h>

#include <utility>

namespace vantle {

namespace {

constexpr Uint32 canvas_format = SDL_PIXELFORMAT_XBGR8888;

[[noreturn]] void fail(std::string_view what) {
    throw fatal_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The largest whole enlargement that leaves a margin on the desktop.
int first_scale() {
    constexpr double share_of_desktop = 0.9;
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return std::max(1, floored(std::min(share_of_desktop * desktop.w / screen_width,
                                        share_of_desktop * desktop.h / screen_height)));
}

} // namespace

window::library::library() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");
    // With nothing better, SDL settles for a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw fatal_error("no display: the game needs a desktop to open its window on");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // The game can be played without pads.
    SDL_StopTextInput();
}

window::window(const std::string& title) {
    const int scale = first_scale();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   screen_width * scale, screen_height * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), screen_width, screen_height);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) fail("cannot draw in the window");
    canvas_.reset(SDL_CreateTexture(renderer_.get(), canvas_format, SDL_TEXTUREACCESS_STREAMING,
                                    screen_width, screen_height));
    if (!canvas_) fail("cannot draw in the window");
    SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeNearest);
}

SDL_Rect window::picture_area() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const int shown_width = std::max(std::min(width, height * screen_width / screen_height), 1);
    const int shown_height = std::max(shown_width * screen_height / screen_width, 1);
    return {(width - shown_width) / 2, (height - shown_height) / 2, shown_width, shown_height};
}

/// At a size that is no whole multiple, plain enlarging would give pixels of uneven width. So the
/// picture is enlarged to the next whole multiple and smoothed down the rest of the way.
SDL_Texture* window::enlarged_for(const SDL_Rect& area) {
    if (area.w % screen_width == 0) return canvas_.get();
    const int enlargement = area.w / screen_width + 1;
    if (std::exchange(enlargement_, enlargement) != enlargement) {
        enlarged_.reset(SDL_CreateTexture(renderer_.get(), canvas_format, SDL_TEXTUREACCESS_TARGET,
                                          screen_width * enlargement, screen_height * enlargement));
        SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
    }
    if (!enlarged_) return canvas_.get();
    SDL_SetRenderTarget(renderer_.get(), enlarged_.get());
    SDL_RenderCopy(renderer_.get(), canvas_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return enlarged_.get();
}

void window::show(const bitmap& screen) {
    SDL_UpdateTexture(canvas_.get(), nullptr, screen.pixels.data(),
                      screen.width * static_cast<int>(sizeof(pixel)));
    const SDL_Rect area = picture_area();
    SDL_Texture* picture = enlarged_for(area);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), picture, nullptr, &area);
    SDL_RenderPresent(renderer_.get());
}

point window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

point window::to_screen(point in_window) const {
    const point whole = size();
    const double scale = std::min(whole.x / screen_width, whole.y / screen_height);
    return (in_window - whole * 0.5) * (1 / scale) + point{screen_width, screen_height} * 0.5;
}

void window::log(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

std::string window::language() const {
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
    if (std::exchange(pointer_shown_, shown) != shown)
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

point window::window_size() const {
    const SDL_Rect area = picture_area();
    return {area.w, area.h};
}

} // namespace vantle
