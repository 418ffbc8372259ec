// The yardstick for the game's start-up, memory and idle cost: the least an SDL program
// with a window and a renderer does. Same window size, same renderer choice, same frame
// pacing by SDL_Delay; it only clears the window. LQ_REPORT_STARTUP=1 prints the moment
// of the first present in the game's format.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int, char**) {
  const Uint64 start = SDL_GetPerformanceCounter();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "error: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480,
                                        854, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "error: %s\n", SDL_GetError());
    return 1;
  }
  bool first = true;
  for (bool running = true; running;) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) running = running && e.type != SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 245, 240, 232, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (first && std::getenv("LQ_REPORT_STARTUP")) {
      const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                        static_cast<double>(SDL_GetPerformanceFrequency());
      timespec now{};
      clock_gettime(CLOCK_REALTIME, &now);
      std::fprintf(stderr, "info: startup: first-present-ns=%lld%09ld main-to-present-ms=%.1f\n",
                   static_cast<long long>(now.tv_sec), now.tv_nsec, ms);
    }
    first = false;
    SDL_Delay(16);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
