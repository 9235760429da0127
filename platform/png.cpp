/*
 * Wraps the stb image functions so that pictures pass between PNG bytes in memory and a
 * four-channel bitmap.
 */
#include "platform/png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace vantle {
namespace {
constexpr int channels = 4;
}

std::optional<bitmap> decode_png(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // Asking for four channels makes stb expand pictures that have fewer, so the copy below can
    // rely on one layout.
    stbi_uc* decoded =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, nullptr, channels);
    if (!decoded) return std::nullopt;
    bitmap picture{width, height};
    std::memcpy(picture.pixels.data(), decoded, picture.pixels.size() * sizeof(pixel));
    // The buffer is stb's own and must go back through its own function once copied.
    stbi_image_free(decoded);
    return picture;
}

std::string encode_png(const bitmap& picture) {
    std::string bytes;
    // stb may deliver the output in several chunks, so each is added to the end; `out` is the
    // string passed as context.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(append, &bytes, picture.width, picture.height, channels,
                           picture.pixels.data(), picture.width * channels);
    return bytes;
}

} // namespace vantle
