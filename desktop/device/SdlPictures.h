/*
 * Declares the engine's PNG and JPEG decoder and a PNG writer.
 */
#pragma once

#include "engine/device/Device.h"

namespace desktop {

class SdlPictures : public engine::PictureDecoder {
public:
    SdlPictures();
    std::optional<engine::Image> decode(std::string_view bytes) override;
};

// False when the image cannot be written.
bool savePng(const engine::Image& image, const std::string& path);

}  // namespace desktop
