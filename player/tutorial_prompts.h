#pragma once

namespace vantle {

/// Shows a newcomer with a mouse or a pad what to do next: first how to aim, then what to press.
/// By touch the stick and the pulsing buttons say as much.
void draw_tutorial_prompts();

} // namespace vantle
