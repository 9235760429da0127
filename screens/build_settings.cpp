#include "screens/build_settings.h"

namespace vantle {

const std::string_view build_settings::chat_address = "";
const std::string_view build_settings::social_address = "";
const std::string_view build_settings::phone_store_address = "";
const std::string_view build_settings::store_address = "";

} // namespace vantle
