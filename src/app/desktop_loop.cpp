#include "app/desktop_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

#include "app/sdl_input.h"
#include "backends/sdl/event_wait.h"
#include "platform/in_front.h"

namespace lq::app {

std::uint64_t frameDue(std::uint64_t lastDue, std::uint64_t start, std::uint64_t period) {
  if (lastDue == 0) return start;
  const std::uint64_t due = lastDue + period;
  return start >= due + period ? start : due;
}

Vec2 pixelToCanvas(Vec2 pixel) {
  return {pixel.x - kCanvasWidth / 2, kCanvasHeight / 2 - pixel.y};
}

Vec2 visibleCanvas(sdl::PixelSize output) {
  const sdl::CanvasViewport view = sdl::fitCanvas(output);
  if (view.scale <= 0) return {kCanvasWidth, kCanvasHeight};
  return {std::floor(static_cast<float>(output.width) / view.scale),
          std::floor(static_cast<float>(output.height) / view.scale)};
}

bool DesktopLoop::pollEvents(bool& changed) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT) {
      const Uint8 w = e.window.event;
      if (w == SDL_WINDOWEVENT_FOCUS_LOST || w == SDL_WINDOWEVENT_MINIMIZED) {
        rt_.shared<GameInFront>().inFront = false;
      } else if (w == SDL_WINDOWEVENT_FOCUS_GAINED || w == SDL_WINDOWEVENT_RESTORED) {
        rt_.shared<GameInFront>().inFront = true;
      }
      changed = true;  // resized, exposed, shown: draw again
      renderer_.presentWholeNext();
      rt_.setScreenSize(visibleCanvas(window_.outputSize()));
      continue;
    }
    const auto size = window_.windowSize();
    int mx = 0;
    int my = 0;
    SDL_GetMouseState(&mx, &my);
    const InputAction a = translateEvent(e, size.width, size.height,
                                         {static_cast<float>(mx), static_cast<float>(my)});
    switch (a.kind) {
      case InputAction::Kind::Quit:
        return false;
      case InputAction::Kind::PointerDown:
      case InputAction::Kind::PointerMove:
      case InputAction::Kind::PointerUp: {
        const auto p = window_.toCanvas(a.windowPoint);
        const Vec2 c = pixelToCanvas(p.position);
        if (a.kind == InputAction::Kind::PointerDown) {
          // A press in the letterbox is no press at all, unless the screen is laid out there.
          if (p.area == sdl::CanvasArea::Inside || rt_.drawsWholeWindow()) rt_.pointerDown(c);
        } else if (a.kind == InputAction::Kind::PointerMove) {
          rt_.pointerMove(c);
        } else {
          rt_.pointerUp(c);
        }
        changed = true;
        break;
      }
      case InputAction::Kind::Wheel: {
        const auto p = window_.toCanvas(a.windowPoint);
        // In the letterbox only a screen laid out there takes it.
        if (p.area == sdl::CanvasArea::Inside || rt_.drawsWholeWindow())
          rt_.wheel({pixelToCanvas(p.position), a.wheel});
        changed = true;
        break;
      }
      case InputAction::Kind::Key:
        rt_.key(a.key);
        changed = true;
        break;
      case InputAction::Kind::None:
        break;
    }
  }
  return true;
}

long DesktopLoop::run(const LoopHooks& hooks) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto period = static_cast<std::uint64_t>(freq * kFrameSeconds);
  std::uint64_t due = 0;  // when the frame now running was meant to begin; 0 after a rest
  sdl::EventWait waiter;
  Uint64 last = SDL_GetPerformanceCounter();
  std::uint64_t shown = 0;
  bool first = true;
  double asleep = 0;  // how long the last wait was meant to last
  long frames = 0;
  rt_.setScreenSize(visibleCanvas(window_.outputSize()));
  for (;;) {
    const Uint64 start = SDL_GetPerformanceCounter();
    due = frameDue(due, start, period);
    bool changed = first;
    if (!pollEvents(changed)) break;
    double dt = static_cast<double>(start - last) / freq;
    last = start;
    // Time slept on purpose counts in full, so a timer comes due when it should; a stall
    // (a dragged window, a debugger) counts as one ordinary long frame.
    dt = std::min(dt, asleep + kMaxStep);
    rt_.step(first ? static_cast<float>(kFrameSeconds) : static_cast<float>(dt));
    ++frames;
    // Only a frame that looks different is drawn and presented.
    const bool draws = changed || rt_.drawVersion() != shown;
    if (draws) {
      renderer_.draw(rt_.drawList());
      renderer_.present();
      shown = rt_.drawVersion();
    }
    first = false;
    if (hooks.afterFrame && !hooks.afterFrame()) break;
    asleep = 0;
    const double rest = rt_.restFor();
    if (hooks.mayRest && !draws && rest > kFrameSeconds && !rt_.inputPending() &&
        (!hooks.idle || hooks.idle())) {
      // A still screen: nothing to do until input, a timer or the safety net's wake-up.
      asleep = std::min(rest, kMaxRest);
      waiter.wait(static_cast<int>(std::ceil(asleep * 1000.0)));
      due = 0;
      continue;
    }
    // One wake, at the next frame's time: whole milliseconds would wake up to one early
    // and run the loop faster than the display.
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < due + period) {
      std::this_thread::sleep_for(
          std::chrono::duration<double>(static_cast<double>(due + period - now) / freq));
    }
  }
  return frames;
}

}  // namespace lq::app
