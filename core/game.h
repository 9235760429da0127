#pragma once

namespace vantle {

/// Makes the controller, which reads the save file, and enters the logo room. Call it once the
/// platform is up and holds no instances: at program start and on a restart.
void start_game();

} // namespace vantle
