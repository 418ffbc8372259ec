#pragma once
#include <memory>
#include <string_view>

#include "backends/headless/recorders.h"
#include "platform/memory_prefs.h"
#include "platform/runtime.h"

namespace lq::headless {

// The outside world of a headless run: every interface recorded, the store in memory
// unless another one is handed in; the adverts are recorded unless a service is handed in.
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(Prefs* store = nullptr, Ads* adService = nullptr);
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Prefs& prefs() { return *prefs_; }
  Platform& platform() { return platform_; }

  MemoryPrefs memoryPrefs;
  RecordingLog log;
  ScriptedRandom random;
  SettableClock clock;
  RecordingAudio audio;
  RecordingHaptics haptics;
  RecordingClipboard clipboard;
  RecordingLinks links;
  RecordingAds ads;
  RecordingNotifications notifications;
  RecordingOnline online;

 private:
  Prefs* prefs_;
  Platform platform_;
};

// Drives the runtime without a window: steps frames with a chosen frame time and taps
// objects through the same pointer path a player's finger takes.
class HeadlessGame {
 public:
  explicit HeadlessGame(ScreenList screens, Prefs* store = nullptr, const Style* style = nullptr,
                        Ads* adService = nullptr);

  HeadlessPlatform& outside() { return outside_; }
  Runtime& runtime() { return runtime_; }
  RecordingLog& log() { return outside_.log; }
  RecordingAudio& audio() { return outside_.audio; }
  ScriptedRandom& random() { return outside_.random; }
  Prefs& prefs() { return outside_.prefs(); }

  bool start(std::string_view screen) { return runtime_.startScreen(screen); }

  float frameTime = 1.0f / 60.0f;
  void step() { runtime_.step(frameTime); }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) step();
  }
  // Steps until at least `seconds` of frame time have passed.
  void stepSeconds(float seconds);

  // Finds an object by name under the current screen or the kept objects.
  ScreenObject* find(std::string_view name);
  ScreenObject& get(std::string_view name);  // aborts the test run with a message if missing
  template <class T>
  T* find(std::string_view name) {
    ScreenObject* o = find(name);
    return o ? o->getComponent<T>() : nullptr;
  }

  // Press and release at the object's centre, then one frame. False when the tap did not
  // reach the object (something covers it, or it is hidden).
  bool tap(ScreenObject& o);
  bool tap(std::string_view name) { return tap(get(name)); }
  void tapAt(Vec2 canvasPos);
  void drag(Vec2 from, Vec2 to, int steps = 6);
  // Turns the mouse wheel over a point by a number of notches, then one frame.
  void wheel(Vec2 at, Vec2 notches);
  void key(const KeyEvent& e);

  const DrawList& drawList() const { return runtime_.drawList(); }

 private:
  HeadlessPlatform outside_;
  Runtime runtime_;
};

}  // namespace lq::headless
