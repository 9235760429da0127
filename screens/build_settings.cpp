/*
 * Defines the four addresses once, from macros that the build must supply as strings when it
 * compiles this source.
 */
#include "screens/build_settings.h"

namespace vantle {

const std::string_view build_settings::chat_address = VANTLE_CHAT_URL;
const std::string_view build_settings::social_address = VANTLE_SOCIAL_URL;
const std::string_view build_settings::phone_store_address = VANTLE_PHONE_STORE_URL;
const std::string_view build_settings::store_address = VANTLE_STORE_URL;

} // namespace vantle
