#pragma once

#include "platform/backend.h"
#include "platform/bitmap.h"
#include "platform/enlarge.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace vantle {

/// The game's window: the picture fills as much of it as 16:9 allows, between black bars.
class window : public backend {
public:
    explicit window(const std::string& title);

    void show(const bitmap& screen);
    /// From the window's own coordinates to the game's screen.
    point to_screen(point in_window) const;
    point size() const;

    void log(std::string_view line) override;
    std::string language() const override;
    void open_link(const std::string& address) override;
    void set_fullscreen(bool on) override;
    void show_pointer(bool shown) override;
    point window_size() const override;

private:
    struct library {
        library();
        ~library() { SDL_Quit(); }
        library(const library&) = delete;
        library& operator=(const library&) = delete;
    };
    template <class T>
    using owned = std::unique_ptr<T, void (*)(T*)>;

    static SDL_Rect picture_area(const SDL_Surface& surface);
    void paint_bars(SDL_Surface& surface) const;
    void converted_to(Uint32 format, const bitmap& screen);

    library library_;
    owned<SDL_Window> window_{nullptr, SDL_DestroyWindow};
    bitmap converted_; // The picture in the window's own pixel format.
    bitmap enlarged_;
    enlarger enlarger_;
    SDL_Rect area_{}; // Where the picture lies in the window, in its pixels.
    bool fullscreen_ = false;
    std::optional<bool> pointer_shown_;
};

} // namespace vantle
