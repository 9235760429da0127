/*
 * Reads the room layouts from asset files, keeps track of the current room and its layers, and
 * carries out room changes. Loading turns each file into a plan of things to place and layers to
 * copy. A request for a room only records its number; the change happens when the engine takes
 * room changes, which rebuilds the scene and the layers from the plan. Layouts must therefore be
 * loaded before a room is entered or named.
 */
#include "platform/room.h"

#include "platform/asset_lines.h"
#include "platform/frame.h"
#include "platform/lifecycle.h"
#include "platform/scene.h"
#include "platform/sprite.h"

#include <algorithm>
#include <list>
#include <utility>

namespace vantle {
namespace {

struct layout {
    std::string name;
    // Points into the recipes given to load_rooms, so their storage must outlive the layouts.
    std::vector<std::pair<const recipe*, placement>> things;
    std::vector<layer> layers;
};

std::vector<layout> layouts; // By room number; the first is "no room".
std::filesystem::path loaded_from;
room_id current = room_id::none;
room_id asked_for = room_id::none;
int starts = 0;
// A list, because pointers to layers are handed out and must stay good while ensure_layer adds
// more.
std::list<layer> layers;

sprite_id read_sprite(detail::asset_lines& file) {
    const std::string_view name = file.word();
    // Sprite numbers start at 1, so the count itself is a valid number.
    for (int number = 1; number <= sprite_count(); ++number)
        if (const auto sprite = static_cast<sprite_id>(number); info(sprite).name == name)
            return sprite;
    file.fail("no such sprite");
}

void read_thing(detail::asset_lines& file, std::span<const recipe> recipes, layout& room) {
    placement where;
    for (double* value :
         {&where.at.x, &where.at.y, &where.xscale, &where.yscale, &where.angle, &where.depth})
        *value = file.number<double>();
    // The rest of the line must equal a recipe's text exactly.
    const auto found = std::ranges::find(recipes, file.rest(), &recipe::text);
    if (found == recipes.end()) file.fail("this program cannot place that");
    room.things.emplace_back(&*found, where);
}

void read_layer(detail::asset_lines& file, std::string_view type, layout& room) {
    constexpr int most_cells = 1000;
    layer& made = room.layers.emplace_back();
    made.name = file.word();
    made.depth = file.number<double>();
    // An effect line ends after name and depth, a background after its sprite; only tiles go on to
    // a grid.
    if (type == "effect") return;
    made.sprite = read_sprite(file);
    if (type == "background") return;
    if (type != "tiles") file.fail("unknown line");
    made.columns = file.whole(1, most_cells);
    // Columns are read in their own statement first, since the file gives them before the rows.
    made.tiles.resize(static_cast<std::size_t>(made.columns) * file.whole(1, most_cells));
    for (int& tile : made.tiles) tile = file.number<int>();
}

layout read_layout(std::string name, std::span<const recipe> recipes) {
    layout room;
    detail::asset_lines file{"rooms/" + name + ".txt"};
    room.name = std::move(name);
    while (file.next()) {
        const std::string_view type = file.word();
        type == "place" ? read_thing(file, recipes, room) : read_layer(file, type, room);
    }
    return room;
}

void enter(room_id room) {
    scene& things = scene::current();
    // Runs while the old room is still current and its instances and layers are still there.
    if (current != room_id::none) things.run_handler(&instance::on_room_end);
    things.discard(false);

    // Room, start count and layers are all set before anything is placed, so that an `on_create`
    // already sees the new room.
    current = room;
    ++starts;
    const layout& plan = layouts[static_cast<std::size_t>(room)];
    layers.assign(plan.layers.begin(), plan.layers.end());
    // Counted after the discard and before placing, so it is the number of instances carried over
    // and marks where the newly placed ones begin.
    const std::size_t carried = things.size();
    for (const auto& [what, where] : plan.things) what->place(where);
    things.put_placed_first(carried);
    things.run_handler(&instance::on_room_start);
}

} // namespace

void detail::load_rooms(std::span<const recipe> recipes) {
    // Layouts already read from this asset folder are kept; another folder causes a fresh load.
    if (loaded_from == asset_path("")) return;
    // Stays empty until the last line below, so that a load broken off partway is not taken for a
    // finished one.
    loaded_from.clear();
    layouts.assign(1, {});
    for (asset_lines index{"rooms.txt"}; index.next();)
        layouts.push_back(read_layout(std::string{index.word()}, recipes));
    loaded_from = asset_path("");
}

void detail::leave_rooms() {
    current = asked_for = room_id::none;
    layers.clear();
}

// Each request is cleared before its room is entered, so one made by a handler during the entry
// survives and is taken next. Rooms that always ask for another on starting would keep this loop
// going for ever.
void detail::take_room_changes() {
    while (asked_for != room_id::none) enter(std::exchange(asked_for, room_id::none));
}

void detail::animate_layers() {
    for (layer& each : layers)
        each.image += each.image_speed * info(each.sprite).fps / normal_frame_rate;
}

std::vector<layer*> detail::layers_by_depth() {
    std::vector<layer*> sorted;
    for (layer& each : layers) sorted.push_back(&each);
    // Stable, so layers of equal depth keep the order in which they were added.
    std::ranges::stable_sort(sorted, std::greater{}, &layer::depth);
    return sorted;
}

room_id current_room() {
    return current;
}

int room_starts() {
    return starts;
}

std::string_view name_of(room_id room) {
    return layouts[static_cast<std::size_t>(room)].name;
}

std::optional<room_id> find_room(std::string_view name) {
    // Skips entry 0, which stands for no room; the index found is then the room number itself.
    const auto found = std::ranges::find(layouts.begin() + 1, layouts.end(), name, &layout::name);
    if (found == layouts.end()) return std::nullopt;
    return static_cast<room_id>(found - layouts.begin());
}

int room_count() {
    return static_cast<int>(layouts.size()) - 1;
}

void go_to_room(room_id room) {
    // A later request before the change replaces an earlier one.
    asked_for = room;
}

void go_to_next_room() {
    // In the last room this asks for nothing.
    if (const int next = static_cast<int>(current) + 1; next <= room_count())
        go_to_room(static_cast<room_id>(next));
}

layer* find_layer(std::string_view name) {
    const auto found = std::ranges::find(layers, name, &layer::name);
    return found == layers.end() ? nullptr : &*found;
}

layer& ensure_layer(std::string_view name, double depth) {
    // An existing layer keeps its own depth; the argument counts only for a new one.
    if (layer* found = find_layer(name)) return *found;
    layer& made = layers.emplace_back();
    made.name = name;
    made.depth = depth;
    return made;
}

void remove_layer(std::string_view name) {
    // Emptied, not erased: a draw handler may be between two layers of this frame's list.
    if (layer* found = find_layer(name)) *found = {};
}

} // namespace vantle
