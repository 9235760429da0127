#pragma once

#include "platform/platform.h"

namespace vantle {

/// Whether the texts are in Chinese or Japanese, which need larger glyphs.
bool wide_language();

/// `font`, or its wide-character twin when the current language needs one.
font_id font_for_language(font_id font);

} // namespace vantle
