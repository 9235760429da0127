/*
 * Turns the controller's saved fields into one JSON record and back, driven both ways by the
 * tables in save_keys.h. Loading runs from bytes to JSON to a check of the document's shape, and
 * only then touches the controller. A file that fails the check is renamed, so that the next save
 * cannot replace it.
 */
#include "core/save.h"

#include "core/save_keys.h"
#include "platform/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// The file is one JSON document, {"ROOT": [{key: number, ...}]}, followed by a 0 byte.

namespace vantle {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view save_name = "Vantle_.sav";
constexpr const char* root_key = "ROOT";

void string_to_file(const fs::path& file, std::string text) {
    text.push_back('\0');
    replace_file_in_background(file, std::move(text));
}

/// A discarded value if the file cannot be read or is not JSON.
json load_json_file(const fs::path& file) {
    const std::string bytes = read_file(file).value_or("");
    // Parsing stops short of the 0 byte; a file without one is parsed whole, as `npos` takes
    // everything. The final `false` turns off exceptions, so bad input yields a discarded value,
    // in which `is_a_save` finds no root.
    return json::parse(bytes.substr(0, bytes.find('\0')), nullptr, false);
}

bool is_a_save(const json& document) {
    const auto root = document.find(root_key);
    return root != document.end() && root->is_array() &&
           std::any_of(root->begin(), root->end(), [](const json& r) { return r.is_object(); });
}

std::optional<int> number_in(const json& record, const char* key, double lowest, double highest) {
    const auto value = record.find(key);
    if (value == record.end() || !value->is_number()) return std::nullopt;
    // Clamped while still a double, so a huge number is within `int` range before the conversion:
    // 1e300 under "sfx level" gives 100.
    return rounded(std::clamp(value->get<double>(), lowest, highest));
}

void restore(const json& record) {
    auto& g = game();
    for (const auto& [key, member, lowest, highest] : saved_numbers)
        if (const auto value = number_in(record, key, lowest, highest)) g.*member = *value;
    for (const auto& [key, member] : saved_flags)
        if (const auto value = number_in(record, key, 0, 1)) g.*member = *value == 1;
}

/// "FILE.damaged", or "FILE.damaged.2" and so on if earlier ones are there.
fs::path free_name_for_damaged(const fs::path& file) {
    const std::string first_choice = file.string() + ".damaged";
    fs::path name = first_choice;
    for (int copy = 2; file_exists(name); ++copy) name = first_choice + '.' + std::to_string(copy);
    return name;
}

/// The first room saves at once; the player may yet want what the old file holds.
void set_aside(const fs::path& file) {
    const fs::path kept = free_name_for_damaged(file);
    std::error_code failure;
    fs::rename(file, kept, failure);
    const std::string problem = file.string() + " cannot be read as a save; ";
    if (failure) {
        // `save` now returns early, which leaves the unreadable file as it is.
        game().save_enabled = false;
        log_line(problem + "nor can it be moved (" + failure.message() + "), so saving is off");
    } else {
        log_line(problem + "it is kept as " + kept.filename().string());
    }
}

} // namespace

void save() {
    const auto& g = game();
    if (!g.save_enabled) return;
    json record = json::object();
    for (const saved_number& each : saved_numbers) record[each.key] = g.*each.member;
    for (const saved_flag& each : saved_flags) record[each.key] = g.*each.member ? 1 : 0;
    json document;
    // Both steps start from null: indexing makes the document an object, and `push_back` makes its
    // root an array.
    document[root_key].push_back(std::move(record));
    string_to_file(save_path(save_name), document.dump());
}

void load() {
    const fs::path file = save_path(save_name);
    if (!file_exists(file)) return;
    const json document = load_json_file(file);
    if (!is_a_save(document)) return set_aside(file);
    // The const lookup needs the key to exist, which `is_a_save` has established. Records apply in
    // order, so a later one wins; an element that is no object changes nothing.
    for (const json& record : document[root_key]) restore(record);
}

} // namespace vantle
