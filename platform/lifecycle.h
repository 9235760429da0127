#pragma once

// How the engine starts, steps and stops the platform's modules. Not for the game.

#include "platform/backend.h"
#include "platform/bitmap.h"
#include "platform/room.h"

#include <filesystem>
#include <span>

namespace vantle::detail {

void open_files(const std::filesystem::path& assets, const std::filesystem::path& save_folder,
                bool background_writes);
void open_system(backend* machine);
void open_store();

void load_sprites(bool with_pictures);
void load_fonts();
void load_sounds();
void load_rooms(std::span<const recipe> recipes);

void reset_input();
void latch_input();

void advance_audio(double seconds);
/// True once after a group has finished loading.
bool finish_audio_loads();

void reset_drawing();
/// Runs the draw handlers and the layers by depth, then the GUI handlers.
void draw_frame(bool with_pixels);
const bitmap& shown_screen();

void leave_rooms();
/// Changes room for as long as one is asked for.
void take_room_changes();
void animate_layers();
/// The current room's layers, deepest first.
std::vector<layer*> layers_by_depth();

} // namespace vantle::detail
