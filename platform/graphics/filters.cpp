#include "platform/graphics/filters.h"

#include "platform/graphics/pen.h"

#include <array>
#include <numbers>

namespace vantle::detail {

namespace {

constexpr double full_turn = 2 * std::numbers::pi;

/// Cuts each channel into bands of equal width, so that dark colours stay dark.
void apply(bitmap& canvas, const posterise_filter& filter, double /*seconds*/) {
    if (filter.levels < 2 || filter.levels > 255) return;
    const auto levels = static_cast<std::uint16_t>(filter.levels);
    const auto step = static_cast<std::uint16_t>((255 * 256 + levels - 2) / (levels - 1));
    // Bytewise and in 16 bits, which compilers turn into vector code. Full alpha stays full.
    auto* bytes = reinterpret_cast<unsigned char*>(canvas.pixels.data());
    const std::size_t count = canvas.pixels.size() * sizeof(pixel);
    for (std::size_t i = 0; i < count; ++i) {
        const auto band =
            static_cast<std::uint16_t>(static_cast<std::uint16_t>(bytes[i] * levels) >> 8);
        bytes[i] = static_cast<unsigned char>(static_cast<std::uint16_t>(band * step) >> 8);
    }
}

/// Moves every pixel toward the tint's hue at the pixel's own brightness.
void apply(bitmap& canvas, const colourise_filter& filter, double /*seconds*/) {
    const auto brightness = [](pixel p) {
        return ((p & 0xff) * 77 + (p >> 8 & 0xff) * 150 + (p >> 16 & 0xff) * 29) >> 8;
    };
    const double own = std::clamp(brightness(static_cast<pixel>(filter.tint)), 1U, 254U);
    std::array<pixel, 256> shades{};
    for (int level = 0; level < 256; ++level)
        shades[level] =
            static_cast<pixel>(level < own ? mix(black, filter.tint, level / own)
                                           : mix(filter.tint, white, (level - own) / (255 - own)));
    const unsigned weight = weight_of(filter.intensity);
    for (pixel& each : canvas.pixels) each = blended(each, shades[brightness(each)], weight);
}

/// Slides each row sideways and each column up or down, by whole pixels, so the art stays crisp.
template <class RowShift, class ColumnShift>
void displace(bitmap& canvas, RowShift row_shift, ColumnShift column_shift) {
    static bitmap before;
    before = canvas;
    std::vector<int> drop(static_cast<std::size_t>(canvas.width));
    for (int x = 0; x < canvas.width; ++x) drop[x] = rounded(column_shift(x));

    const int last_column = canvas.width - 1;
    const int last_row = canvas.height - 1;
    for (int y = 0; y <= last_row; ++y) {
        const int slide = rounded(row_shift(y));
        pixel* to = canvas.row(y);
        for (int x = 0; x <= last_column; ++x)
            to[x] = before.row(
                std::clamp(y + drop[x], 0, last_row))[std::clamp(x + slide, 0, last_column)];
    }
}

/// Two trains of ripples rise through the picture. A wave's scale is the size of a ripple, and its
/// amount is spread over that size.
void apply(bitmap& canvas, const heat_haze_filter& filter, double seconds) {
    constexpr double rise = 30;
    const auto ripple = [seconds](const heat_haze_filter::wave& wave, double place, double size) {
        const double height = std::sqrt(wave.amount) / 5;
        return height *
               std::sin(full_turn * (place / std::max(size, 1.0) + wave.speed * rise * seconds));
    };
    const auto& first = filter.first;
    const auto& second = filter.second;
    displace(
        canvas,
        [&](int y) {
            return ripple(first, y, first.scale.y) + ripple(second, y, second.scale.y * 3);
        },
        [&](int x) { return filter.chroma_spread * 2 * ripple(second, x, second.scale.x * 24); });
}

/// A still, gentle warp, as through old glass: `scale` swells across the picture.
void apply(bitmap& canvas, const distortion_filter& filter, double /*seconds*/) {
    const auto swell = [&filter](double share) {
        return filter.amount / 25 * std::sin(full_turn * share * filter.scale / 2);
    };
    displace(
        canvas, [&](int y) { return swell(static_cast<double>(y) / canvas.height); },
        [&](int x) { return swell(static_cast<double>(x) / canvas.width); });
}

void apply(bitmap& /*canvas*/, std::monostate /*no filter*/, double /*seconds*/) {}

} // namespace

void apply_filter(bitmap& canvas, const layer_filter& filter, double seconds) {
    std::visit([&](const auto& chosen) { detail::apply(canvas, chosen, seconds); }, filter);
}

} // namespace vantle::detail
