/*
 * Builds the runtime on a set of recording services and feeds it input without a window. Taps,
 * drags, wheel turns and keys are handed to the runtime and followed by a frame, so their effect
 * can be checked as soon as the call returns.
 */
#include "backends/headless/headless_game.h"

#include <cstdio>
#include <cstdlib>

namespace lq::headless {

// A null store or advert service falls back to the recording one owned here. prefs_ is declared
// before platform_, so it is already set when it is dereferenced.
HeadlessPlatform::HeadlessPlatform(Prefs* store, Ads* adService)
    : prefs_(store ? store : &memoryPrefs),
      platform_{*prefs_,       log,   random,
                clock,         audio, haptics,
                clipboard,     links, adService ? *adService : ads,
                notifications, online} {}

HeadlessGame::HeadlessGame(ScreenList screens, Prefs* store, const Style* style, Ads* adService)
    : outside_(store, adService), runtime_(outside_.platform(), std::move(screens), style) {}

void HeadlessGame::stepSeconds(float seconds) {
  float t = 0;
  // Counting frames, not summing floats, so 3 s at 1/60 is exactly 180 frames.
  const int frames = static_cast<int>(seconds / frameTime + 0.999f);
  for (int i = 0; i < frames || t < seconds; ++i) {
    step();
    t += frameTime;
  }
}

ScreenObject* HeadlessGame::find(std::string_view name) {
  return runtime_.world().find(name);
}

ScreenObject& HeadlessGame::get(std::string_view name) {
  ScreenObject* o = find(name);
  if (!o) {
    std::fprintf(stderr, "headless: no object named \"%.*s\" on screen \"%s\"\n",
                 static_cast<int>(name.size()), name.data(), runtime_.currentScreen().c_str());
    std::abort();
  }
  return *o;
}

bool HeadlessGame::tap(ScreenObject& o) {
  const Vec2 p = o.placement().centre;
  ScreenObject* hit = runtime_.hitTest(p);
  bool reached = false;
  for (ScreenObject* h = hit; h; h = h->parent()) {
    if (h == &o) reached = true;
  }
  // A tap on a child of the target also counts (a label on a button).
  for (ScreenObject* h = &o; !reached && hit && h; h = h->parent()) {
    // Walking up from the target matches a hit on one of its ancestors, which counts only while
    // the target itself is shown.
    if (h == hit) reached = o.shownInHierarchy();
  }
  // Pressed only after the result is worked out, since the press may change what is on screen.
  tapAt(p);
  return reached;
}

void HeadlessGame::tapAt(Vec2 p) {
  runtime_.pointerDown(p);
  runtime_.pointerUp(p);
  step();
}

void HeadlessGame::drag(Vec2 from, Vec2 to, int steps) {
  runtime_.pointerDown(from);
  step();
  // With 6 steps k runs from 1/6 to 1, so the last move lands exactly on `to`; with the press and
  // release frames that makes 8 frames.
  for (int i = 1; i <= steps; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(steps);
    runtime_.pointerMove({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    step();
  }
  runtime_.pointerUp(to);
  step();
}

void HeadlessGame::wheel(Vec2 at, Vec2 notches) {
  runtime_.wheel({at, notches});
  step();
}

void HeadlessGame::key(const KeyEvent& e) {
  runtime_.key(e);
  step();
}

}  // namespace lq::headless
