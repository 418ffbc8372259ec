#include "app/quit_signals.h"

#include <SDL.h>

#include <csignal>

namespace lq::app {

namespace {
volatile std::sig_atomic_t quit = 0;
extern "C" void onQuitSignal(int) {
  quit = 1;
}
}  // namespace

void installQuitSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
