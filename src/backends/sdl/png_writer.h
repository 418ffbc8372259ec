#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/pixel_image.h"

namespace lq::sdl {

// An 8-bit RGBA PNG of the image (zlib-compressed, no filtering). An empty or
// inconsistent image gives an empty result.
std::vector<std::uint8_t> encodePng(const PixelImage& image);

enum class WriteResult { Written, Failed };

// Writes the PNG to `path` through a temporary file beside it, so a failed write never
// leaves half a picture under the real name. On failure `error` says why.
WriteResult writePng(const std::string& path, const PixelImage& image, std::string& error);

}  // namespace lq::sdl
