// Empty bodies that let the other folders link until the real ones arrive.
#include "upgrades/moon_stone_part.h"
#include "upgrades/pools.h"
#include "upgrades/upgrade_get.h"
#include "upgrades/upgrade_reset.h"

namespace vantle {

void upgrade_pool() {}
void upgrade_pool_start_run() {}
std::optional<upgrade_key> draw_upgrade_key() {
    return std::nullopt;
}
void upgrade_reset() {}
void make_offer(double, double, double) {}
void send_reward_motes(double, double, instance*) {}

} // namespace vantle
