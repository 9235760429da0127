#pragma once

namespace vantle {

/// Sets a room up once its placed instances exist.
void start_room();

} // namespace vantle
