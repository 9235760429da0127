#pragma once

#include "platform/bitmap.h"
#include "platform/ids.h"
#include "platform/maths.h"

namespace vantle::detail {

/// One image of a sprite or one glyph, cut down to the pixels that are not transparent.
struct picture {
    bitmap art;
    point corner; ///< Where the top-left of `art` lies in the whole image.
    bool is_opaque = false;
    bool is_translucent = false; ///< Some pixel is neither clear nor opaque.
};

const picture& picture_of(sprite_id sprite, double image);

} // namespace vantle::detail
