#include "app/quit_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

#include "backends/sdl/event_wait.h"

namespace lq::app {

namespace {
volatile std::sig_atomic_t quit = 0;
int wakePipe[2] = {-1, -1};

extern "C" void onQuitSignal(int) {
  quit = 1;
  // A sleeping frame loop hears of it at once: the handler may only write, the thread
  // below does the waking.
  if (wakePipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const auto n = write(wakePipe[1], &byte, 1);
  }
}

void wakeOnSignals() {
  char byte = 0;
  while (read(wakePipe[0], &byte, 1) > 0 || errno == EINTR) sdl::EventWait::wake();
}
}  // namespace

void installQuitSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC) == 0) std::thread(wakeOnSignals).detach();
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool quitRequested() {
  return quit != 0;
}

}  // namespace lq::app
