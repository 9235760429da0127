#pragma once

#include <string_view>

namespace vantle {

/// What differs between the places the game is published in.
namespace build_settings {

enum class publisher { steam, newgrounds };

inline constexpr publisher site = publisher::steam;
inline constexpr bool show_socials = false;
/// The screens are laid out for fingers: the game draws no pointer of its own.
inline constexpr bool is_android = true;

// Web addresses, from the CMake cache. An empty one opens nothing.
extern const std::string_view chat_address;
extern const std::string_view social_address;
extern const std::string_view phone_store_address;
extern const std::string_view store_address;

} // namespace build_settings

} // namespace vantle
