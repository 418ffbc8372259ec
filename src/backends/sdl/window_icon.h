#pragma once
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/pixel_image.h"
#include "platform/log.h"

namespace lq::sdl {

// The picture the desktop shows for the window, in the order it is looked for beside a
// program in `executableDir`: an installation's hicolor theme, then the build's copy.
std::vector<std::string> windowIconFiles(std::string_view executableDir);

// Gives the window the first of those icons that reads; without one the window keeps the
// desktop's default and the reason is logged as information.
void applyWindowIcon(SDL_Window* window, Log& log);

// The same with a picture already in memory; false when SDL refuses it.
bool applyWindowIcon(SDL_Window* window, const PixelImage& image);

}  // namespace lq::sdl
