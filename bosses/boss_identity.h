#pragma once

namespace vantle {

/// Which world boss a `big_boss` plays. The numbers are those in the names of their sprites; they
/// are neither the number of the world nor the one in the name of the room.
enum class boss_identity { gardener = 1, horologist = 2, astronomer = 3, sexton = 4 };

} // namespace vantle
