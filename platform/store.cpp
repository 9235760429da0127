/*
 * Holds the earned achievements in memory as a sorted set, filled from the save folder by
 * `open_store`. New ones only raise a flag, and `service` then rewrites the whole file in the
 * background.
 */
#include "platform/store.h"

#include "platform/files.h"
#include "platform/lifecycle.h"
#include "platform/system.h"

#include <fmt/core.h>

#include <set>
#include <sstream>
#include <utility>

namespace vantle {
namespace {

constexpr std::string_view achievements_file = "achievements.txt";

std::set<std::string, std::less<>> achievements;
bool has_news = false;

} // namespace

void detail::open_store() {
    achievements.clear();
    has_news = false;
    // A file that cannot be read gives an empty set. Reading splits at white space, so an
    // identifier must not contain any.
    std::istringstream lines{read_file(save_path(achievements_file)).value_or("")};
    for (std::string identifier; lines >> identifier;) achievements.insert(identifier);
}

bool store::has_achievement(std::string_view identifier) {
    return achievements.contains(identifier);
}

void store::set_achievement(std::string_view identifier) {
    // Only a new identifier raises the flag; earning one again causes no write.
    has_news |= achievements.emplace(identifier).second;
}

void store::service() {
    if (!std::exchange(has_news, false)) return;
    std::string lines;
    for (const std::string& identifier : achievements) lines += identifier + '\n';
    replace_file_in_background(save_path(achievements_file), std::move(lines));
}

void store::add_screenshot(std::string_view file_name, point size) {
    log_line(
        fmt::format("screenshot {} ({} by {})", save_path(file_name).string(), size.x, size.y));
}

void store::close() {
    // Queues the last news before the wait, so that the wait covers it too.
    service();
    finish_background_writes();
}

} // namespace vantle
