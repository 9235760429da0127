#pragma once

#include "platform/colour.h"
#include "platform/ids.h"
#include "platform/instance.h"
#include "platform/maths.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantle {

inline constexpr int room_width = 480;
inline constexpr int room_height = 270;

room_id current_room();
/// Goes up by one with every room start, also of the same room again.
int room_starts();
std::string_view name_of(room_id room);
std::optional<room_id> find_room(std::string_view name);
int room_count(); ///< Rooms are numbered from 1 to this, in room order.

/// Takes effect after the frame (or after the room start that asks for it): `on_room_end` runs,
/// all but the persistent instances go, the layout is placed, and `on_room_start` runs.
void go_to_room(room_id room);
void go_to_next_room();

// Filters act on everything drawn deeper than their layer.

struct posterise_filter {
    int levels = 256;
};
struct colourise_filter {
    double intensity = 1;
    colour tint = white;
};
struct heat_haze_filter {
    struct wave {
        double speed = 0;
        point scale;
        double amount = 0;
    };
    wave first;
    wave second;
    double chroma_spread = 0;
};
struct distortion_filter {
    double scale = 1;
    double amount = 0;
};
using layer_filter = std::variant<std::monostate, posterise_filter, colourise_filter,
                                  heat_haze_filter, distortion_filter>;

/// A named layer of the current room, drawn among the instances by its depth.
struct layer {
    std::string name;
    double depth = 0;

    /// A background layer's picture, or a tile layer's tile set with one image for each tile.
    sprite_id sprite = sprite_id::none;
    double image = 0;
    double image_speed = 1;

    int columns = 0;        ///< Above 0 on a tile layer.
    std::vector<int> tiles; ///< Row by row; -1 is an empty cell.

    layer_filter filter;
};

/// Null if the room has no such layer.
layer* find_layer(std::string_view name);
/// The layer of that name, made at `depth` if the room lacks it.
layer& ensure_layer(std::string_view name, double depth);
void remove_layer(std::string_view name);

/// How to make one kind of thing that layouts place, such as "button max_turns=3".
struct recipe {
    std::string_view text;
    instance& (*place)(const placement&);
};

/// Written by the build from the layouts; a host hands it to the engine.
std::span<const recipe> room_recipes();

} // namespace vantle
