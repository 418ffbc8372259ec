#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "backends/sdl/pixel_image.h"

namespace lq::sdl {

// The pixels of an 8-bit, non-interlaced RGBA or RGB PNG (what the icon tool writes), as
// RGBA. Anything else, or a damaged file, gives nullopt with the reason in `error`: the
// pictures read this way are decorations and never worth a crash.
std::optional<PixelImage> decodePng(std::span<const std::uint8_t> bytes, std::string& error);

// The same for a file; a missing or unreadable file is an error too.
std::optional<PixelImage> readPng(const std::string& path, std::string& error);

}  // namespace lq::sdl
