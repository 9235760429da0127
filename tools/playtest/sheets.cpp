/*
 * Draws contact sheets of sprites, rooms and screens and writes them as numbered PNG pages. Three
 * functions, one for each kind, take their pictures from headless games and add them to an
 * `album`, which places them left to right in rows and writes a page when the next picture no
 * longer fits. The last page is written by `close`, so each album has to be closed once its
 * pictures are in.
 */
#include "tools/playtest/sheets.h"

#include "assets.h"
#include "core/game_system.h"
#include "platform/platform.h"
#include "tools/playtest/screen_tour.h"
#include "tools/playtest/staging.h"

#include <fmt/core.h>

namespace vantle {
namespace {

constexpr colour paper = rgb(54, 52, 78);
constexpr int caption_height = 12;
constexpr int gap = 4;

/// Lays captioned pictures out in rows and writes each page as it fills.
class album {
public:
    album(std::filesystem::path stem, int width, int height)
        : stem_(std::move(stem)), page_(width, height) {}

    /// `paint` is given the top-left corner of the room made for it.
    void add(std::string_view caption, point size, const std::function<void(point)>& paint) {
        // A caption wider than its picture widens the place, so that the next caption does not run
        // into it.
        const text_style style{.font = font_tutorial, .alpha = 1};
        const double width = std::max(size.x, text_size(caption, style).x);
        // The test for `next_.x > 0` lets a picture wider than the page stay at the start of its
        // row; the same kind of test below keeps one that is too tall from turning a page with
        // nothing on it.
        if (next_.x > 0 && next_.x + width > page_.width) next_ = {0, row_bottom_};
        if (next_.y > 0 && next_.y + caption_height + size.y > page_.height) turn_page();

        const surface_target target{page_, surface_target::when::always};
        // `next_` is zero only before the first picture of a page, so this wipes the previous page
        // from the bitmap they share.
        if (next_ == point{}) clear_target(paper);
        draw_text(caption, next_, style);
        paint(next_ + point{0, caption_height});
        // The tallest picture decides where the next row starts: one 30 high in the top row gives
        // 0 + 12 + 30 + 4 = 46.
        row_bottom_ = std::max(row_bottom_, next_.y + caption_height + size.y + gap);
        next_.x += width + gap;
    }

    void add_screen(std::string_view caption, const bitmap& screen) {
        add(caption, {screen.width, screen.height}, [&](point at) { draw_surface(screen, at); });
    }

    /// Gives the number of pages.
    int close() {
        // Does nothing if no picture has been added since the last page was written, so an empty
        // album leaves no file.
        if (next_ != point{}) turn_page();
        return pages_;
    }

private:
    void turn_page() {
        // The count goes up first, so the pages of `sprites` start at `sprites_01.png`.
        write_png(page_, fmt::format("{}_{:02}.png", stem_.string(), ++pages_));
        next_ = {};
        row_bottom_ = 0;
    }

    std::filesystem::path stem_;
    bitmap page_;
    // Where the next caption goes; zero also means that the page is still unused.
    point next_;
    double row_bottom_ = 0;
    int pages_ = 0;
};

album screen_album(std::filesystem::path stem) {
    // Four rows of four make 16 screens to a page, as long as no caption is wider than its screen.
    constexpr int across = 4;
    return {std::move(stem), across * (screen_width + gap),
            across * (screen_height + caption_height + gap)};
}

int sprite_sheets(const run_options& options, const std::filesystem::path& folder) {
    constexpr int width = 970;
    const headless_game session{options};
    album sheets{folder / "sprites", width, 600};
    for (int number = 1; number <= sprite_count(); ++number) {
        const auto sprite = static_cast<sprite_id>(number);
        const sprite_info& about = info(sprite);
        // As many images in a row as fit, but at least one and no more than there are. Images 100
        // wide give 970 / 101 = 9 columns, and 20 of them need (20 + 8) / 9 = 3 rows.
        const int across = std::clamp(width / (about.width + 1), 1, about.images);
        const int down = (about.images + across - 1) / across;
        // One pixel is left between images. The same formula, given the numbers of columns and
        // rows, yields the size of the whole block.
        const auto corner = [&](int column, int row) {
            return point{column * (about.width + 1), row * (about.height + 1)};
        };
        sheets.add(about.name, corner(across, down), [&](point at) {
            // Adding the origin makes up for a sprite being placed by its origin, so the image's
            // top-left corner lands on its cell.
            for (int image = 0; image < about.images; ++image)
                draw_sprite(sprite, image,
                            at + corner(image % across, image / across) + about.origin, {});
        });
    }
    return sheets.close();
}

int room_sheets(const run_options& options, const std::filesystem::path& folder) {
    constexpr int settling_frames = 260;
    int pages = 0;
    for (int world = 0; world <= last_world; ++world) {
        album sheets = screen_album(folder / fmt::format("rooms_world{}", world));
        std::optional<headless_game> session;
        for (int number = 1; number <= room_count(); ++number) {
            // Each room gets a new game, so nothing done to reach one room shows in the picture of
            // another.
            session.emplace(options);
            const auto room = static_cast<room_id>(number);
            // Rooms outside the worlds' pools count as world 0. Altars and puzzle rooms belong to
            // every world, and `world_of` tries world 1 first, so they appear on its sheets.
            if (world_of(room).value_or(0) != world) continue;
            jump_to_room(*session, room);
            // The rooms of world 0 are not waited on, as `await_hero` throws if no hero comes.
            if (world > 0) await_hero(*session);
            session->run(settling_frames);
            game().puzzle_room_time = 0; // A puzzle's hint would cover the room.
            session->run(1, true);
            sheets.add_screen(name_of(room), session->screen());
        }
        pages += sheets.close();
    }
    return pages;
}

int screen_sheets(const run_options& options, const std::filesystem::path& folder) {
    int pages = 0;
    for (int language = 0; language <= settings::max_languages; ++language) {
        album sheets = screen_album(folder / fmt::format("screens_language{}", language));
        // The bound pointer to `sheets` is used only during the tour, which ends before the album
        // is closed.
        tour_screens(options, language, std::bind_front(&album::add_screen, &sheets));
        pages += sheets.close();
    }
    return pages;
}

} // namespace

int run_sheets(const run_options& options, const std::filesystem::path& folder,
               std::optional<sheet_kind> only) {
    // Without a choice, `value_or` gives back the kind asked about, which equals itself, so every
    // kind is wanted.
    const auto wanted = [only](sheet_kind each) { return only.value_or(each) == each; };
    create_directories(folder);
    const int sprites = wanted(sheet_kind::sprites) ? sprite_sheets(options, folder) : 0;
    const int rooms = wanted(sheet_kind::rooms) ? room_sheets(options, folder) : 0;
    const int screens = wanted(sheet_kind::screens) ? screen_sheets(options, folder) : 0;
    fmt::print("{} sheets of sprites, {} of rooms and {} of screens in {}\n", sprites, rooms,
               screens, folder.string());
    return 0;
}

} // namespace vantle
