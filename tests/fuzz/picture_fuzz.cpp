// The viewer's picture loader on any bytes: PNG decoding and the title
// chunk never crash, never read past the input and never allocate without
// bound; a picture that loads can be drawn.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "picture_frame.h"
#include "picture_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vwr::Picture picture;
    if (vwr::LoadPicture(bytes, picture) == vwr::LoadError::None && picture.width <= 256 && picture.height <= 256) {
        // Small enough to draw quickly: the drawing must take any picture.
        vwr::PictureFrame(picture, {40, 12}, {vwr::Output::Symbols256, false, {}});
    }
    (void)vwr::PictureTitle(bytes);
    return 0;
}
