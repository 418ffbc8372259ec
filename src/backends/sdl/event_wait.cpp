#include "backends/sdl/event_wait.h"

#include <SDL.h>

#include <atomic>
#include <string_view>

namespace lq::sdl {

namespace {
// One semaphore for the process: wake() may come from a thread that knows no loop.
std::atomic<SDL_sem*> gSemaphore{nullptr};
}  // namespace

EventWait::EventWait() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  driverWaits_ = name == "x11" || name == "wayland" || name == "windows" || name == "cocoa";
  if (!gSemaphore.load()) gSemaphore.store(SDL_CreateSemaphore(0));
}

EventWait::~EventWait() {
  // Left to the process: a late wake() from another thread must find it.
}

void EventWait::wait(int timeoutMs) {
  if (timeoutMs <= 0) return;
  SDL_sem* sem = gSemaphore.load();
  if (driverWaits_ || !sem) {
    SDL_WaitEventTimeout(nullptr, timeoutMs);
  } else if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
    SDL_SemWaitTimeout(sem, static_cast<Uint32>(timeoutMs));
  }
  if (sem) {
    while (SDL_SemTryWait(sem) == 0) {
    }
  }
}

void EventWait::wake() {
  if (SDL_sem* sem = gSemaphore.load()) SDL_SemPost(sem);
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
  }
}

}  // namespace lq::sdl
