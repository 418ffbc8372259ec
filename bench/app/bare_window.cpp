// The yardstick for the game's start-up, exit, memory and idle cost: the least an SDL
// program does that makes the game's own choices. The same window (size, flags, class,
// minimum size, shrunk to a small display), the same renderer selection (accelerated only
// where a GPU device exists, LQ_RENDERER decides when set), the same sound (SDL's own
// driver selection, SDL_AUDIODRIVER when set, one device of the game's format playing
// silence). It clears the window when it has to and otherwise waits for events, as a still
// program should; a driver that cannot wait for events (dummy, offscreen: SDL would poll
// every millisecond) sleeps until a signal instead. SIGTERM and the window's close both
// end it, the way the game ends: the window and video taken down, the sound paused and
// left to the process's exit rather than waiting for SDL's audio threads to wake.
// LQ_REPORT_STARTUP=1 prints the moment of the first present in the game's format.
//
// Kept to plain SDL and the C library on purpose: linking the game's libraries would make
// the yardstick slower and the game look better than it is.
#include <SDL.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

bool gpuDevicePresent() {
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", ec);
}

bool accelerated() {
  if (const char* asked = std::getenv("LQ_RENDERER"); asked && *asked) {
    if (std::strcmp(asked, "software") == 0) return false;
    if (std::strcmp(asked, "accelerated") == 0) return true;
  }
  return gpuDevicePresent();
}

void SDLCALL silence(void*, Uint8* stream, int bytes) {
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
}

void reportFirstPresent(Uint64 start) {
  if (!std::getenv("LQ_REPORT_STARTUP")) return;
  const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                    static_cast<double>(SDL_GetPerformanceFrequency());
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "info: startup: first-present-ns=%lld%09ld main-to-present-ms=%.1f\n",
               static_cast<long long>(now.tv_sec), now.tv_nsec, ms);
}

}  // namespace

int main(int, char**) {
  const Uint64 start = SDL_GetPerformanceCounter();
  setenv("SDL_VIDEO_X11_WMCLASS", "lumenquill", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "error: %s\n", SDL_GetError());
    return 1;
  }
  int width = 480;
  int height = 854;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const float fit = SDL_min(1.0f, SDL_min(0.92f * static_cast<float>(usable.h) / 854.0f,
                                            0.92f * static_cast<float>(usable.w) / 480.0f));
    width = SDL_max(1, static_cast<int>(480.0f * fit));
    height = SDL_max(1, static_cast<int>(854.0f * fit));
  }
  SDL_Window* window =
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!window) {
    std::fprintf(stderr, "error: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 120, 213);
  SDL_Renderer* renderer = nullptr;
  if (accelerated()) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  } else {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "error: %s\n", SDL_GetError());
    return 1;
  }

  const char* driver = SDL_GetCurrentVideoDriver();
  const bool waits =
      driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
  bool first = true;
  bool dirty = true;
  SDL_AudioDeviceID device = 0;
  for (bool running = true; running;) {
    if (dirty) {
      SDL_SetRenderDrawColor(renderer, 245, 240, 232, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
      dirty = false;
    }
    if (first) {
      reportFirstPresent(start);
      first = false;
      // Sound after the first frame, as it is in the game.
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &silence;
        SDL_AudioSpec have{};
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device != 0) SDL_PauseAudioDevice(device, 0);
      }
    }
    SDL_Event e;
    if (!waits) {
      poll(nullptr, 0, -1);  // SDL's signal handler ends it and queues the quit
      SDL_PumpEvents();
      if (!SDL_PollEvent(&e)) continue;
    } else if (!SDL_WaitEvent(&e)) {
      continue;
    }
    do {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_WINDOWEVENT) dirty = true;
    } while (SDL_PollEvent(&e));
  }
  if (device != 0) SDL_PauseAudioDevice(device, 1);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}
