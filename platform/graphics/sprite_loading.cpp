/*
 * Reads the sprite index into `sprite_table` and cuts each sheet into trimmed pictures.
 * `load_sprites` must run first; it fills both tables in step, so that one `sprite_id` finds the
 * matching entry in either. The sheets are decoded there and then or, without pictures, by the
 * first `picture_of` for that sprite.
 */
#include "platform/asset_lines.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/swarm_stamps.h"
#include "platform/lifecycle.h"
#include "platform/png.h"
#include "platform/sprite.h"

#include <utility>

namespace vantle::detail {

std::vector<sprite_info> sprite_table;

namespace {

constexpr int largest_side = 4096;

std::vector<std::vector<picture>> pictures;
std::filesystem::path loaded_from;

sprite_info read_info(asset_lines& index) {
    sprite_info sprite;
    sprite.name = index.word();
    sprite.width = index.whole(1, largest_side);
    sprite.height = index.whole(1, largest_side);
    // Braces evaluate from left to right, so x is read before y; function arguments would not
    // promise that.
    sprite.origin = {index.number<double>(), index.number<double>()};
    sprite.images = index.whole(1, largest_side);
    sprite.fps = index.number<double>();
    while (index.has_more()) {
        const bool is_ellipse = index.word() == "ellipse";
        // Masks are kept relative to the origin: with origin (16, 16), a corner at (4, 4) becomes
        // (-12, -12).
        const point corner = point{index.number<double>(), index.number<double>()} - sprite.origin;
        const point size{index.number<double>(), index.number<double>()};
        sprite.masks.push_back({{corner, corner + size}, is_ellipse});
    }
    // Either one mask for the whole sprite or one for each image. No mask at all fails too, since
    // there is at least one image.
    if (sprite.masks.size() != 1 && std::cmp_not_equal(sprite.masks.size(), sprite.images))
        index.fail("the masks do not match the images");
    return sprite;
}

/// The images of a sheet stand side by side.
picture cut_out(const bitmap& sheet, int first_column, int width) {
    int left = width;
    int right = 0;
    int top = sheet.height;
    int bottom = 0;
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (sheet.row(y)[first_column + x] >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Nothing but clear pixels: `left` is still `width` here, and the size below would come out
    // negative.
    if (right == 0) return {};
    picture cut{.art = {right - left, bottom - top}, .corner = {left, top}};
    for (int y = top; y < bottom; ++y)
        std::copy_n(sheet.row(y) + first_column + left, right - left, cut.art.row(y - top));
    cut.is_opaque = std::ranges::all_of(cut.art.pixels, [](pixel p) { return p >> 24 == 0xff; });
    cut.is_translucent = std::ranges::any_of(
        cut.art.pixels, [](pixel p) { return p >> 24 != 0 && p >> 24 != 0xff; });
    return cut;
}

std::vector<picture> read_pictures(const sprite_info& sprite) {
    const std::string file = "sprites/" + sprite.name + ".png";
    const auto sheet = decode_png(read_asset(file));
    // The product is at most 4096 * 4096, which fits an int.
    if (!sheet || sheet->width != sprite.width * sprite.images || sheet->height != sprite.height)
        throw fatal_error("damaged asset " + asset_path(file).string());
    std::vector<picture> images;
    images.reserve(static_cast<std::size_t>(sprite.images));
    for (int image = 0; image < sprite.images; ++image)
        images.push_back(cut_out(*sheet, image * sprite.width, sprite.width));
    return images;
}

} // namespace

void load_sprites(bool with_pictures) {
    // Tools and tests start many games in one process; the art does not change between them.
    if (loaded_from == asset_path("")) return;
    // Stays empty until the end, so that a load which throws halfway is done again by the next
    // call.
    loaded_from.clear();
    // The cached poses are keyed by the address of art that is about to be destroyed.
    forget_swarm_stamps();
    sprite_table.assign(1, {});
    // Entry 0 is `sprite_id::none`. Its one blank picture keeps `picture_of` from looking for a
    // file.
    pictures.assign(1, std::vector<picture>(1));
    for (asset_lines index{"sprites.txt"}; index.next();) {
        sprite_table.push_back(read_info(index));
        pictures.push_back(with_pictures ? read_pictures(sprite_table.back())
                                         : std::vector<picture>{});
    }
    loaded_from = asset_path("");
}

const picture& picture_of(sprite_id sprite, double image) {
    auto& images = pictures[static_cast<std::size_t>(sprite)];
    if (images.empty()) images = read_pictures(info(sprite));
    return images[info(sprite).wrap(image)];
}

} // namespace vantle::detail
