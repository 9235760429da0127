#pragma once

namespace vantle {

/// Ends every upgrade and curse of the run. Seen flags, shards and their bonuses stay.
void upgrade_reset();

} // namespace vantle
